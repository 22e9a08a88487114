#!/usr/bin/env bash
# The main window by mouse: start-up writes no file; the pointer over a menu item lights
# its ball; a click on a caption opens its panel; a press on the window's background
# closes it and writes "OPTIONS.TXT"; a click on Exit takes the way out and writes
# "HI.SCO"; on the exit screen the black backdrop takes no click.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"
zk_start

[ -e "$ZK_WORK/OPTIONS.TXT" ] && zk_fail "start-up wrote OPTIONS.TXT"

# Info's ball lights when the pointer comes over its caption.
shot=$ZK_WORK/shot.png
zk_shot "$shot" main
dark=$(zk_pixel "$shot" 30 300)
zk_move 100 305
sleep 0.2
zk_shot "$shot" main
lit=$(zk_pixel "$shot" 30 300)
[ "$lit" != "$dark" ] || zk_fail "the Info ball did not light ($dark)"

# Options by a click on its caption: the options panel opens over the well.
zk_click 100 250
zk_wait_window 297 422 >/dev/null || zk_fail "no options panel after a click on Options"
[ -e "$ZK_WORK/OPTIONS.TXT" ] && zk_fail "the Options command wrote OPTIONS.TXT"

# A press on the background closes it and writes the options as they are.
zk_click 600 20
zk_wait_no_window 297 422 || zk_fail "the options panel stayed after a press on the background"
zk_wait_file OPTIONS.TXT
expected=$(printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\nE\r\n' | od -An -c)
[ "$(od -An -c <"$ZK_WORK/OPTIONS.TXT")" = "$expected" ] || { zk_show_file OPTIONS.TXT; zk_fail "OPTIONS.TXT is not the defaults"; }

# A click on Exit's caption: the way out, without a question.
zk_click 80 418
zk_wait_no_window 640 480 || zk_fail "the main window stayed after a click on Exit"
zk_wait_window 297 422 >/dev/null || zk_fail "no information panel on the exit screen"
zk_wait_file HI.SCO
[ "$(wc -l <"$ZK_WORK/HI.SCO")" = 11 ] || zk_fail "HI.SCO does not hold ten rows and the check line"
[ -z "$(xdotool search --onlyvisible --name '^System message$' 2>/dev/null)" ] || zk_fail "Exit asked a question"

# On the exit screen the black backdrop takes no click; only the panel's button acts.
zk_click_screen 20 20
zk_click_screen 1000 700 3
sleep 0.3
kill -0 "$ZK_PID" 2>/dev/null || zk_fail "a click on the black backdrop ended the program"
[ -n "$(zk_windows_of_size 297 422)" ] || zk_fail "a click on the black backdrop took the panel away"
echo "mouse: ball lit, options opened, background press wrote OPTIONS.TXT, Exit wrote HI.SCO"
