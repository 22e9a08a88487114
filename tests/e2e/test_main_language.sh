#!/usr/bin/env bash
# A start with an options file naming German shows German captions from the first
# moment: told apart from an English start by the pictures of the captions and
# headings, and by the German Exit letter "b" leading to a "Beenden" button. The way out
# leaves the options file as it was.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

# A fingerprint of a box (x, y, w, h) of a screenshot.
box() { /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | md5sum | cut -c1-32; }
# The captions of Start, Options, Scores and Exit, and the heading of the score.
captions() {
  echo "start $(box "$1" 57 178 97 27)"
  echo "options $(box "$1" 57 237 99 27)"
  echo "scores $(box "$1" 57 348 101 27)"
  echo "exit $(box "$1" 57 405 98 27)"
  echo "score $(box "$1" 473 62 160 40)"
}
# Runs the program, notes its captions, leaves it by the Exit letter and notes the
# exit screen's button.
run() {
  local name=$1 exit_key=$2 panel
  zk_start
  zk_shot "$ZK_WORK/$name.png" main
  captions "$ZK_WORK/$name.png" >"$ZK_WORK/$name.captions"
  zk_key "$exit_key"
  zk_wait_no_window 640 480 || zk_fail "$name: the Exit letter $exit_key did not lead out"
  panel=$(zk_wait_window 297 422) || zk_fail "$name: no exit screen"
  eval "$(xdotool getwindowgeometry --shell "$panel")"
  zk_shot "$ZK_WORK/$name-exit.png"
  box "$ZK_WORK/$name-exit.png" $((X + 207)) $((Y + 366)) 79 41 >"$ZK_WORK/$name.button"
  zk_click_screen $((X + 246)) $((Y + 386))
  zk_wait_exit
}

run english e
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\nG\r\n' >"$ZK_WORK/OPTIONS.TXT"
before=$(md5sum <"$ZK_WORK/OPTIONS.TXT")
run german b

# "&Start" and "SCORE" become "&Start" and "PUNKTE"; the others change.
same() { [ "$(grep "^$1 " "$ZK_WORK/english.captions")" = "$(grep "^$1 " "$ZK_WORK/german.captions")" ]; }
same start || zk_fail "the Start caption differs, though both read \"Start\""
for caption in options scores exit score; do
  same "$caption" && zk_fail "the $caption caption is the English one in German"
done
[ "$(cat "$ZK_WORK/english.button")" != "$(cat "$ZK_WORK/german.button")" ] ||
  zk_fail "the exit screen's button reads the same in English and German"
[ "$(md5sum <"$ZK_WORK/OPTIONS.TXT")" = "$before" ] || zk_fail "the way out rewrote OPTIONS.TXT"
echo "language: German captions from the start, \"b\" leads out, the button in German"
