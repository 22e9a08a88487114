#!/usr/bin/env bash
# On a screen of other than 15 twips per pixel the game shows its message, and ends when
# it is closed, having written no file.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"
before=$(ls -A "$ZK_WORK")

(cd "$ZK_WORK" && exec env QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120 ./zirna-kovel >"$ZK_WORK/out.log" 2>&1) &
ZK_PID=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --name "Zirna Kovel 95" 2>/dev/null | head -1) && [ -n "$win" ] && break
  kill -0 "$ZK_PID" 2>/dev/null || zk_fail "the program ended without its message"
  sleep 0.1
done
[ -n "$win" ] || zk_fail "no message box"
kill -0 "$ZK_PID" || zk_fail "the program did not wait in its box"
xdotool windowfocus --sync "$win" key Return
zk_wait_exit 50
after=$(ls -A "$ZK_WORK" | grep -vx out.log || true)
[ "$before" = "$after" ] || zk_fail "wrote files: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
echo "screen check: message shown, program ended, no file written"
