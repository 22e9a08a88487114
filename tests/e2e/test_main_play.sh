#!/usr/bin/env bash
# A game played from the keyboard of the real program: started with the Start hot key,
# the block moved, turned and pushed down, the pause entered with "p" and ended with Up,
# Escape answered No (the game goes on) and then Yes (the exit screen, "HI.SCO" with ten
# rows and the check line), and the exit screen's button ending the program.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"
zk_start

shot() { zk_shot "$ZK_WORK/$1.png" main; echo "$ZK_WORK/$1.png"; }
block() { zk_top_block "$1"; }
expect_block() {  # SHOT WHAT COLUMN: prints the row of the topmost block, which must be in COLUMN
  local pos row col
  pos=$(block "$1")
  [ -n "$pos" ] || zk_fail "$2: no block in the well"
  read -r row col <<<"$pos"
  [ "$col" = "$3" ] || zk_fail "$2: the block is in column $col, not $3"
  echo "$row"
}
wait_new_block() {  # pushing the falling block to the bottom first, to save the wait
  local pos _
  ZK_KEY_PAUSE=0.01 zk_key Down Down Down Down Down Down Down Down Down
  for _ in $(seq 60); do
    pos=$(block "$(shot waiting)")
    [ "$pos" = "10 4" ] || [ "$pos" = "9 4" ] && return 0
    sleep 0.05
  done
  zk_fail "no new block came at the top of the well"
}
pause_sign() { [ "$(zk_pixel "$1" 225 156)" = "0,0,50" ]; }

# Before the first game the well is hidden: the backdrop's photograph and green field.
before=$(shot before)
[ -z "$(block "$before")" ] || zk_fail "a block shows before the first game"
[ "$(zk_pixel "$before" 600 20)" = "0,102,0" ] || zk_fail "no backdrop green around the well"
[ -n "${ZK_SHOT_DIR:-}" ] && cp "$before" "$ZK_SHOT_DIR/main-before-game.png"

# Start by its hot key; the first tick brings a block at the top of column 4. The turn is
# checked on a block whose picture a quarter turn changes: the cross of four pipes looks
# the same every way round, so a new game is started for it.
turned=""
for attempt in 1 2 3 4 5; do
  zk_key s
  sleep 0.5
  row=$(expect_block "$(shot spawned)" "after Start" 4)
  [ "$row" -ge 9 ] || zk_fail "the first block is already at row $row"
  zk_key Left Left Left
  moved=$(shot moved)
  row=$(expect_block "$moved" "after three Left" 1)
  zk_key Up
  up=$(shot turned)
  row_up=$(expect_block "$up" "after Up" 1)
  if [ "$(zk_cell_picture "$moved" "$row" 1)" != "$(zk_cell_picture "$up" "$row_up" 1)" ]; then
    turned=yes
    break
  fi
done
[ -n "$turned" ] || zk_fail "Up never changed the block's picture"

# Down pushes one row a press, and each press starts the tick interval afresh. Tried on
# the next block; the shots are taken first and read afterwards, so that no tick falls
# between.
wait_new_block
pre=$(shot pre-down)
ZK_KEY_PAUSE=0.03 zk_key Down Down
pushed=$(shot pushed)
row_pre=$(expect_block "$pre" "before Down" 4)
row_down=$(expect_block "$pushed" "after Down" 4)
# Two rows for the presses, and up to two regular ticks if a loaded machine stalls the
# shot or the first press for longer than an interval.
[ "$row_down" -le $((row_pre - 2)) ] && [ "$row_down" -ge $((row_pre - 4)) ] ||
  zk_fail "two Down took the block from row $row_pre to row $row_down"
[ -n "${ZK_SHOT_DIR:-}" ] && cp "$ZK_WORK/pushed.png" "$ZK_SHOT_DIR/main-during-game.png"

# "p" pauses: the PAUSE sign shows and nothing falls. Done on the next block, moved out
# to column 1, where the sign in the middle of the well does not cover it.
wait_new_block
zk_key Left Left Left p
sleep 0.2
paused=$(shot paused)
pause_sign "$paused" || zk_fail "no PAUSE sign after p"
row_paused=$(expect_block "$paused" "paused" 1)
sleep 1.2
still=$(shot still)
[ "$(expect_block "$still" "still paused" 1)" = "$row_paused" ] || zk_fail "the block fell during the pause"
# Up ends the pause without turning the block.
zk_key Up
sleep 0.1
resumed=$(shot resumed)
pause_sign "$resumed" && zk_fail "the PAUSE sign stayed after Up"
row_resumed=$(expect_block "$resumed" "resumed" 1)
[ "$(zk_cell_picture "$still" "$row_paused" 1)" = "$(zk_cell_picture "$resumed" "$row_resumed" 1)" ] ||
  zk_fail "Up ending the pause also turned the block"

# Escape asks; No (the box's default, Enter) goes on, and the keys are the game's again.
# Asked while the next block is at the top, far from landing.
wait_new_block
zk_key Escape
box=$(xdotool search --sync --onlyvisible --name '^System message$' | head -1)
[ -n "$box" ] || zk_fail "no quit question"
zk_key Return
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^System message$' 2>/dev/null)" ] || zk_fail "the question stayed"
zk_key Right
sleep 0.1
expect_block "$(shot goes-on)" "after No and Right" 5 >/dev/null
[ -n "$(zk_windows_of_size 640 480)" ] || zk_fail "the main window went after No"

# Escape and Yes: the exit screen, the information panel alone on black.
zk_key Escape
xdotool search --sync --onlyvisible --name '^System message$' >/dev/null
zk_key y
zk_wait_no_window 640 480 || zk_fail "the main window stayed after Yes"
panel=$(zk_wait_window 297 422) || zk_fail "no information panel on the exit screen"
exit_screen=$ZK_WORK/exit.png
zk_shot "$exit_screen"
[ "$(zk_pixel "$exit_screen" 20 20)" = "0,0,0" ] || zk_fail "the exit screen is not black around the panel"

# HI.SCO: ten rows "name",start,level,score and the check line, each ended by CR LF.
zk_wait_file HI.SCO
lines=$(wc -l <"$ZK_WORK/HI.SCO")
[ "$lines" = 11 ] || zk_fail "HI.SCO has $lines lines"
rows=$(grep -c -E '^".{0,3}",-?[0-9]+,-?[0-9]+,-?[0-9]+'$'\r''$' "$ZK_WORK/HI.SCO" || true)
[ "$rows" = 10 ] || { zk_show_file HI.SCO; zk_fail "HI.SCO has $rows rows of the list"; }
tail -1 "$ZK_WORK/HI.SCO" | grep -q -E '^-?[0-9]+'$'\r''$' || zk_fail "HI.SCO has no check line"

# The panel's button ends the program.
eval "$(xdotool getwindowgeometry --shell "$panel")"
zk_click_screen $((X + 207 + 39)) $((Y + 366 + 20))
zk_wait_exit
echo "played: started, moved, turned, pushed, paused, resumed; Escape No went on, Yes left; HI.SCO written"
