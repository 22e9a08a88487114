#!/usr/bin/env bash
# The keys go to the main window after start-up and again whenever a panel hides, with
# no window manager and wherever the pointer is: shown, a panel takes them; hidden, it
# hands them back.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"
zk_start

# The pointer over the black backdrop, where keys would go without a focused window.
zk_move_screen 5 5
main_has_keys() { [ "$(xdotool getwindowfocus)" = "$ZK_MAIN_ID" ]; }
main_has_keys || zk_fail "the main window has not the keys after start-up"

# The rules by their hot key; the panel's Return button (Enter) closes them again.
zk_key h
rules=$(zk_wait_window 297 422) || zk_fail "no rules panel after h"
zk_key Return
zk_wait_no_window 297 422 || zk_fail "Enter did not close the rules panel"
sleep 0.2
main_has_keys || zk_fail "the keys did not come back after the rules panel closed"

# The information panel by a click on its caption, closed by a click on its button.
zk_click 100 305
info=$(zk_wait_window 297 422) || zk_fail "no information panel after a click on Info"
eval "$(xdotool getwindowgeometry --shell "$info")"
zk_click_screen $((X + 246)) $((Y + 386))
zk_wait_no_window 297 422 || zk_fail "its button did not close the information panel"
zk_move_screen 5 5
sleep 0.2
main_has_keys || zk_fail "the keys did not come back after the information panel closed"

# And the keys work: "s" starts a game, whose first block comes at the top.
zk_key s
sleep 0.6
zk_shot "$ZK_WORK/game.png" main
[ -n "$(zk_top_block "$ZK_WORK/game.png")" ] || zk_fail "s started no game"
echo "focus: the main window holds the keys after start-up and after each panel"
