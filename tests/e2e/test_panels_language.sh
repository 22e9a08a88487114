#!/usr/bin/env bash
# The options panel opened with "o", Swedish chosen by its flag, closed with Return:
# OPTIONS.TXT holds "W", and every window looks exactly as it does in a game started in
# Swedish.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

# A screenshot of the shown window of W x H into FILE.
shot_window() {
  local id
  id=$(zk_wait_window "$1" "$2") || zk_fail "no ${1}x${2} window for $3"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${1}x${2}+$X+$Y" +repage "$ZK_WORK/$3"
}

# Every window in turn, by the Swedish hot keys: the main window, the options panel
# (already open when the first argument says so), the rules, the information and the
# list, then the exit screen; its button ends the program. Screenshots are named PREFIX-*.
tour() {
  local prefix=$1
  zk_shot "$ZK_WORK/$prefix-main.png" main
  zk_key h && shot_window 297 422 "$prefix-rules.png" && zk_key Return
  zk_wait_no_window 297 422 || zk_fail "the rules panel stayed"
  zk_key i && shot_window 297 422 "$prefix-info.png" && zk_key Return
  zk_wait_no_window 297 422 || zk_fail "the information panel stayed"
  zk_key t && shot_window 297 424 "$prefix-scores.png" && zk_key Escape
  zk_wait_no_window 297 424 || zk_fail "the list stayed"
  zk_key a && shot_window 297 422 "$prefix-exit.png" && zk_key Return
  zk_wait_exit
}

# Opens the options panel with KEY, clicks the Swedish flag when asked, and closes the
# panel with its Return button; the panel's screenshot is PREFIX-options.png.
options() {
  local key=$1 flag=$2 prefix=$3 id
  zk_key "$key"
  id=$(zk_wait_window 297 422) || zk_fail "\"$key\" did not open the options panel"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local px=$X py=$Y
  # Frame5 at 11,273; the flag of Sweden at 197,41 in it, 32 x 32.
  [ "$flag" = flag ] && zk_click_screen $((px + 11 + 197 + 16)) $((py + 273 + 41 + 16))
  shot_window 297 422 "$prefix-options.png"
  zk_click_screen $((px + 205 + 40)) $((py + 367 + 20))  # Return
  zk_wait_no_window 297 422 || zk_fail "Return did not close the options panel"
  sleep 0.3
}

zk_start
zk_shot "$ZK_WORK/english-main.png" main
options o flag switched
printf ' 1 \r\n 1 \r\n 0 \r\n 0 \r\nW\r\n' >"$ZK_WORK/expected.txt"
cmp -s "$ZK_WORK/OPTIONS.TXT" "$ZK_WORK/expected.txt" || { zk_show_file OPTIONS.TXT; zk_fail "OPTIONS.TXT does not hold W"; }
tour switched

# A second start reads "W" and comes up in Swedish from the beginning.
zk_start
options v noflag started
tour started

same() { /usr/bin/compare -metric AE "$ZK_WORK/$1" "$ZK_WORK/$2" null: 2>&1 || true; }
[ "$(same english-main.png switched-main.png)" != 0 ] || zk_fail "the main window did not change its language"
for w in main options rules info scores exit; do
  d=$(same "switched-$w.png" "started-$w.png")
  [ "$d" = 0 ] || zk_fail "$w differs from a start in Swedish in $d pixels"
done
echo "language: Swedish by the flag, written as W, every window as in a start in Swedish"
