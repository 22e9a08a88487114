#!/usr/bin/env bash
# On a screen of other than 15 twips per pixel the game shows its message, and ends when
# it is closed, having written no file.
set -euo pipefail
program=$1
work=$(mktemp -d)
display=""
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 140 199); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
done
Xvfb "$display" -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

cp "$program" "$work/"
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120 DISPLAY=$display "$work/$(basename "$program")" >"$work/out.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
  DISPLAY=$display xdotool search --name "Zirna Kovel 95" >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display xdotool search --name "Zirna Kovel 95" >/dev/null || { echo "no message box"; exit 1; }
kill -0 "$pid"  # still waiting in the box
win=$(DISPLAY=$display xdotool search --name "Zirna Kovel 95" | head -1)
DISPLAY=$display xdotool windowfocus --sync "$win" key Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "still running after the box was closed"; exit 1; fi
wait "$pid"
files=$(ls "$work" | grep -v -e "^$(basename "$program")\$" -e '^out.log$' || true)
[ -z "$files" ] || { echo "wrote files: $files"; exit 1; }
echo "screen check: message shown, program ended, no file written"
