#!/usr/bin/env bash
# Close requests as a window manager sends them (WM_DELETE_WINDOW): each panel does what
# its button does; the high-score list closed during a name entry ends the entry, so the
# next keys are hot keys again; the quit question is not taken for Yes; on the exit screen
# closing the panel or the backdrop ends the program, elsewhere the backdrop stays.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

zk_files_for_name_entry
zk_start
black=$(zk_windows_of_size "$ZK_SCREEN_W" "$ZK_SCREEN_H" | head -1)
main_there() { [ -n "$(zk_windows_of_size 640 480)" ]; }

# Each panel by its hot key, closed: gone, the program going on. The options' Return
# writes OPTIONS.TXT (taken away before each close, so that a write shows).
for panel in "o 297 422 options" "h 297 422 rules" "i 297 422 information" "c 297 424 high-score"; do
  set -- $panel
  cp "$ZK_APP/OPTIONS.TXT" "$ZK_WORK/options.kept"
  rm -f "$ZK_APP/OPTIONS.TXT"
  zk_key "$1"
  id=$(zk_wait_window "$2" "$3") || zk_fail "no $4 panel after $1"
  zk_close "$id"
  zk_wait_no_window "$2" "$3" || zk_fail "the $4 panel stayed after a close request"
  main_there || zk_fail "closing the $4 panel took the main window away"
  if [ "$4" = options ]; then
    zk_wait_file OPTIONS.TXT
  else
    sleep 0.2
    [ ! -e "$ZK_APP/OPTIONS.TXT" ] || zk_fail "closing the $4 panel wrote OPTIONS.TXT"
  fi
  cp "$ZK_WORK/options.kept" "$ZK_APP/OPTIONS.TXT"
done

# The backdrop ignores a close request while the game goes on.
zk_close "$black"
sleep 0.3
[ -n "$(zk_windows_of_size "$ZK_SCREEN_W" "$ZK_SCREEN_H")" ] || zk_fail "the backdrop closed during the game"
main_there || zk_fail "closing the backdrop took the main window away"

# The quit question closed: not a Yes. (It may stay or close as No.)
zk_key Escape
box=$(xdotool search --sync --onlyvisible --name '^System message$' | head -1)
zk_close "$box"
sleep 0.5
main_there || zk_fail "closing the quit question took the way out"
if [ -n "$(xdotool search --onlyvisible --name '^System message$' 2>/dev/null)" ]; then zk_key n; fi

# A game into the list; a letter of the name, then the list closed: the entry ends with
# that letter, and h opens the rules instead of becoming the second letter.
zk_play_to_list
sleep 0.3
zk_key Q
zk_close "$ZK_LIST"
zk_wait_no_window 297 424 || zk_fail "the list stayed after a close request"
zk_key h
zk_wait_window 297 422 >/dev/null || zk_fail "h after the closed list did not open the rules"
zk_key Return
zk_wait_no_window 297 422 || zk_fail "the rules stayed"

# The exit screen: closing its panel ends the program as its Exit button does, and the
# name typed is in HI.SCO.
zk_key e
panel=$(zk_wait_window 297 422) || zk_fail "no exit screen"
zk_wait_no_window 640 480 || zk_fail "the main window stayed on the exit screen"
zk_close "$panel"
zk_wait_exit 50
grep -q '^"Q",10,' "$ZK_APP/HI.SCO" || { zk_show_file HI.SCO; zk_fail "HI.SCO does not hold the name Q"; }

# Again, closing the backdrop this time.
zk_start
zk_key e
zk_wait_window 297 422 >/dev/null || zk_fail "no exit screen (second run)"
zk_wait_no_window 640 480 || zk_fail "the main window stayed on the exit screen (second run)"
black=$(zk_windows_of_size "$ZK_SCREEN_W" "$ZK_SCREEN_H" | head -1)
zk_close "$black"
zk_wait_exit 50
echo "close requests: panels as their buttons, the list ended the entry, the exit screen ended the program"
