#!/usr/bin/env bash
# A game whose score enters the high-score list: GAME OVER shows, then the list with the
# prompt and the blinking cursor; three letters complete the name; Exit writes it to
# HI.SCO; the next start shows it in the list.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

# Sound off, start level 10 (the fastest fall), keyboard, pipes, English; and a list
# whose last three rows any finished game beats.
printf ' 0 \r\n 10 \r\n 0 \r\n 0 \r\nE\r\n' >"$ZK_WORK/OPTIONS.TXT"
printf '"Ann",1,7,2500\r\n"Bo",1,5,1200\r\n"Cy",2,3,300\r\n"Di",1,2,200\r\n"Ed",1,1,150\r\n"Flo",1,1,120\r\n"Gus",1,1,110\r\n"Hal",1,1,-1\r\n"Ida",1,1,-1\r\n"Jo",1,1,-1\r\n1290640580\r\n' \
  >"$ZK_WORK/HI.SCO"

# How many pixels of colour "r,g,b" the image FILE has inside WxH+X+Y.
count_color() {
  /usr/bin/convert "$1" -crop "$3" +repage -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:int(mean*w*h+.5)]' info:
}

zk_start
zk_key s
game_over_seen=0
list=""
for _ in $(seq 400); do
  list=$(zk_windows_of_size 297 424 | head -1)
  [ -n "$list" ] && break
  zk_shot "$ZK_WORK/game.png" main
  # The GAME OVER sign's pale yellow letters.
  if [ "$(count_color "$ZK_WORK/game.png" 255,255,204 640x480+0+0)" -gt 100 ]; then
    game_over_seen=1
  else
    [ "$game_over_seen" = 1 ] || ZK_KEY_PAUSE=0.02 zk_key Down Down Down
  fi
done
[ -n "$list" ] || zk_fail "the high-score list did not open"
[ "$game_over_seen" = 1 ] || zk_fail "GAME OVER was not seen before the list"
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
  if [ "$(count_color "$ZK_WORK/list1.png" 255,255,255 "$cell")" -gt 300 ]; then edit=$i; break; fi
done
[ -n "$edit" ] || zk_fail "no row of the list has the name-entry look"
row="36x22+$((PX + name_lefts[edit]))+$((PY + name_tops[edit]))"
[ "$(count_color "$ZK_WORK/list1.png" 255,255,255 "258x23+$((PX + 11))+$((PY + 335))")" -gt 2000 ] ||
  zk_fail "no prompt under the list"
seen_big=0 seen_small=0 counts=""
for look in 1 2 3 4 5 6 7 8 9; do
  [ "$look" = 1 ] || { sleep 0.35; zk_shot "$ZK_WORK/list1.png"; }
  green=$(count_color "$ZK_WORK/list1.png" 0,192,0 "$row")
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
[ "$(count_color "$ZK_WORK/named.png" 0,192,0 "$row")" = 0 ] || zk_fail "the cursor is still there after three letters"
[ "$(count_color "$ZK_WORK/named.png" 255,255,255 "258x23+$((PX + 11))+$((PY + 335))")" -lt 100 ] ||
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
