#!/usr/bin/env bash
# Under mouse control the well shows its own pointer, the down arrow with its hot spot at
# (15, 7), as soon as a game shows it under the pointer: at once when the pointer rests
# there, and at the first move inside it after mouse control was chosen on the options
# panel. Read from the screen with XFixes.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

MAIN="32 32 6 7"   # the main window's arrow
WELL="32 32 15 7"  # the well's down arrow

# Mouse control chosen on the options panel, which is closed by its Return button: the
# pointer then rests over the well's place, still the main window's arrow (no well yet).
zk_start
zk_key o
zk_wait_window 297 422 >/dev/null || zk_fail "no options panel after o"
zk_click $((165 + 181)) $((26 + 152))  # Mouse
zk_click $((165 + 244)) $((26 + 387))  # Return
zk_wait_no_window 297 422 || zk_fail "Return did not close the options panel"
zk_wait_cursor $MAIN || zk_fail "over the well's place before a game"
# Start by its key; the first move inside the well reads the control and gives the well
# its pointer, which must show at once.
zk_key s
zk_wait_window 640 480 >/dev/null
sleep 0.3
xdotool mousemove_relative 4 0
zk_wait_cursor $WELL || zk_fail "the first move inside the new game's well"
xdotool mousemove_relative -- -4 2
zk_wait_cursor $WELL || zk_fail "moving on inside the well"
kill "$ZK_PID"
wait "$ZK_PID" 2>/dev/null || true
ZK_PID=""

# Mouse control read from OPTIONS.TXT, the pointer resting over the well's place at Start:
# the well's pointer without any move.
printf ' 1 \r\n 1 \r\n 1 \r\n 0 \r\nE\r\n' >"$ZK_APP/OPTIONS.TXT"
zk_start
zk_move 300 200
zk_wait_cursor $MAIN || zk_fail "over the well's place before the game (options file)"
before=$(xdotool getmouselocation)
zk_key s
zk_wait_cursor $WELL 20 || zk_fail "a game started under the resting pointer (options file)"
[ "$(xdotool getmouselocation)" = "$before" ] || zk_fail "the pointer moved"
echo "well pointer: shown at the first move after the options panel, and at once at Start"
