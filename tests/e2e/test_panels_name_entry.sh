#!/usr/bin/env bash
# A game whose score enters the high-score list: GAME OVER shows, then the list with the
# prompt and the blinking cursor; three letters complete the name; Exit writes it to
# HI.SCO; the next start shows it in the list.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

zk_files_for_name_entry

zk_start
zk_play_to_list
list=$ZK_LIST
[ "$ZK_GAME_OVER_SEEN" = 1 ] || zk_fail "GAME OVER was not seen before the list"
eval "$(xdotool getwindowgeometry --shell "$list")"
PX=$X
PY=$Y
[ "$(xdotool getwindowfocus)" = "$list" ] || zk_fail "the list does not have the keyboard"

# The row that waits for its name is the first the game beat (row 7 for a score below
# 110, higher for a lucky game): find it by its white entry look in the name column.
# Then the cursor's green in it, and the prompt below the rows. Looks over three seconds
# show the two cursor boxes in turn (several looks, so that a loaded machine cannot make
# both fall in one phase).
name_tops=(57 83 111 138 165 191 219 245 272 299)
name_lefts=(6 6 5 5 5 5 5 5 6 6)
zk_shot "$ZK_WORK/list1.png"
edit=""
for i in "${!name_tops[@]}"; do
  cell="36x22+$((PX + name_lefts[i]))+$((PY + name_tops[i]))"
  if [ "$(zk_count_color "$ZK_WORK/list1.png" 255,255,255 "$cell")" -gt 300 ]; then edit=$i; break; fi
done
[ -n "$edit" ] || zk_fail "no row of the list has the name-entry look"
row="36x22+$((PX + name_lefts[edit]))+$((PY + name_tops[edit]))"
[ "$(zk_count_color "$ZK_WORK/list1.png" 255,255,255 "258x23+$((PX + 11))+$((PY + 335))")" -gt 2000 ] ||
  zk_fail "no prompt under the list"
seen_big=0 seen_small=0 counts=""
for look in 1 2 3 4 5 6 7 8 9; do
  [ "$look" = 1 ] || { sleep 0.35; zk_shot "$ZK_WORK/list1.png"; }
  green=$(zk_count_color "$ZK_WORK/list1.png" 0,192,0 "$row")
  counts="$counts $green"
  [ "$green" -ge 150 ] && seen_big=1
  [ "$green" -ge 20 ] && [ "$green" -le 60 ] && seen_small=1
  [ "$seen_big$seen_small" = 11 ] && break
done
echo "cursor: green pixels in the row over time:$counts"
[ "$seen_big$seen_small" = 11 ] || zk_fail "the cursor does not blink between its two boxes"

zk_key Z e d
sleep 0.3
zk_shot "$ZK_WORK/named.png"
[ "$(zk_count_color "$ZK_WORK/named.png" 0,192,0 "$row")" = 0 ] || zk_fail "the cursor is still there after three letters"
[ "$(zk_count_color "$ZK_WORK/named.png" 255,255,255 "258x23+$((PX + 11))+$((PY + 335))")" -lt 100 ] ||
  zk_fail "the prompt is still there after three letters"
/usr/bin/convert "$ZK_WORK/named.png" -crop "$row" +repage "$ZK_WORK/name-run1.png"

# Exit by its hot key, typed into the list; the exit screen's button ends the program.
zk_key e
zk_wait_window 297 422 >/dev/null || zk_fail "no exit screen"
zk_key Return
zk_wait_exit
sed -n "$((edit + 1))p" "$ZK_WORK/HI.SCO" | grep -q '^"Zed",10,' || { zk_show_file HI.SCO; zk_fail "HI.SCO does not hold Zed on row $edit"; }
sed -n 1p "$ZK_WORK/HI.SCO" | grep -q '^"Ann",1,7,2500' || zk_fail "HI.SCO lost the rows it was read with"
[ "$(wc -l <"$ZK_WORK/HI.SCO")" = 11 ] || zk_fail "HI.SCO is not ten rows and a check line"

# The next start shows the name where it was typed.
zk_start
zk_key c
list=$(zk_wait_window 297 424) || zk_fail "Scores did not open the list"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$list")"
zk_shot "$ZK_WORK/list3.png"
/usr/bin/convert "$ZK_WORK/list3.png" -crop "36x22+$((X + name_lefts[edit]))+$((Y + name_tops[edit]))" +repage "$ZK_WORK/name-run2.png"
diff=$(/usr/bin/compare -metric AE "$ZK_WORK/name-run1.png" "$ZK_WORK/name-run2.png" null: 2>&1 || true)
[ "$diff" = 0 ] || zk_fail "row $edit of the next start differs from the name typed ($diff pixels)"
echo "name entry: GAME OVER, the list with prompt and blinking cursor, Zed typed, written and shown again"
