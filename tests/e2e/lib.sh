# Shared helpers of the end-to-end tests: a private Xvfb, the program run from a
# temporary folder, its windows, keys, clicks and screenshots. Source it from a test:
#
#   . "$(dirname "$0")/lib.sh"
#   zk_setup "$1"          # a work folder with the program, its own Xvfb (and openbox
#                          # with ZK_WM=openbox); zk_setup "$1" NAME stages the program
#                          # in a folder NAME (any bytes) inside the work folder
#   zk_start               # runs the program there and waits for the main window
#   zk_key_main s          # ... drive it ...
#   zk_wait_file HI.SCO
#
# Everything started here is stopped, and the work folder removed, when the test ends.
# ZK_KEEP=1 keeps the work folder (screenshots, out.log) and prints where it is.

set -euo pipefail

ZK_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

ZK_SCREEN_W=${ZK_SCREEN_W:-1024}
ZK_SCREEN_H=${ZK_SCREEN_H:-768}
ZK_WORK=""     # the work folder: the X server's files, out.log, screenshots
ZK_APP=""      # the program folder: the work folder itself, or a folder inside it
ZK_STATUS=""   # the exit status of the program, once zk_wait_exit has seen it end
ZK_XVFB_PID=""
ZK_WM_PID=""
ZK_PID=""
ZK_MAIN_X=0    # the main window's corner on the screen, once zk_start has found it
ZK_MAIN_Y=0
ZK_XPROBE=""   # our X probe (tests/e2e/xprobe.cpp), beside the program

zk_cleanup() {
  local rc=$?
  if [ -n "$ZK_PID" ] && kill -0 "$ZK_PID" 2>/dev/null; then
    kill "$ZK_PID" 2>/dev/null || true
    wait "$ZK_PID" 2>/dev/null || true
  fi
  if [ -n "$ZK_WM_PID" ]; then
    kill "$ZK_WM_PID" 2>/dev/null || true
    wait "$ZK_WM_PID" 2>/dev/null || true
  fi
  if [ -n "$ZK_XVFB_PID" ]; then
    kill "$ZK_XVFB_PID" 2>/dev/null || true
    wait "$ZK_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$ZK_WORK" ] && compgen -G "$ZK_WORK/.sanitizer.*" >/dev/null; then
    cat "$ZK_WORK"/.sanitizer.*
    echo "FAIL: the program's sanitizers reported the above" >&2
    rc=1
  fi
  if [ -n "$ZK_WORK" ]; then
    if [ "${ZK_KEEP:-0}" = 1 ] || [ "$rc" != 0 ]; then
      [ -f "$ZK_WORK/out.log" ] && { echo "--- program output:"; tail -20 "$ZK_WORK/out.log"; }
    fi
    if [ "${ZK_KEEP:-0}" = 1 ]; then
      echo "work folder kept: $ZK_WORK"
    else
      rm -rf "$ZK_WORK"
    fi
  fi
  return "$rc"
}
trap zk_cleanup EXIT

zk_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A private Xvfb, with -noreset so that it keeps its state when a client goes; exports
# DISPLAY. The server picks a free display itself and reports it (-displayfd), so tests
# started side by side, from one run or several, never take each other's display.
zk_start_xvfb() {
  local report="$ZK_WORK/.display" _
  : >"$report"
  Xvfb -displayfd 3 -screen 0 "${ZK_SCREEN_W}x${ZK_SCREEN_H}x24" -noreset -nolisten tcp \
    3>"$report" >/dev/null 2>&1 &
  ZK_XVFB_PID=$!
  for _ in $(seq 200); do
    if grep -q '^[0-9][0-9]*$' "$report" 2>/dev/null; then
      export DISPLAY=":$(head -1 "$report")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$ZK_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  zk_fail "Xvfb did not start"
}

# With ZK_WM=openbox the tests run under a real window manager, as players do: focus,
# stacking and close requests then go through it.
zk_start_wm() {
  case "${ZK_WM:-}" in
    "") return 0 ;;
    openbox) ;;
    *) zk_fail "unknown window manager ZK_WM=$ZK_WM" ;;
  esac
  # Its own configuration folder, so that nothing of the machine's user changes it.
  XDG_CONFIG_HOME="$ZK_WORK/.config" openbox --sm-disable >"$ZK_WORK/wm.log" 2>&1 &
  ZK_WM_PID=$!
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$ZK_WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  zk_fail "openbox did not start"
}

# A temporary program folder holding a copy of the program and its three sounds: the
# work folder, or the folder NAME inside it.
zk_prepare() {
  local program=$1 name=${2:-} dir
  dir=$(dirname "$program")
  ZK_XPROBE=$dir/zk-xprobe
  ZK_WORK=$(mktemp -d /tmp/zk-e2e-XXXXXX)
  ZK_APP=$ZK_WORK
  if [ -n "$name" ]; then
    ZK_APP=$ZK_WORK/$name
    mkdir "$ZK_APP"
  fi
  cp "$program" "$ZK_APP/zirna-kovel"
  # A program built with sanitizers writes its reports here, and the test fails on one.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$ZK_WORK/.sanitizer"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$ZK_WORK/.sanitizer"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$ZK_LIB_DIR/lsan.supp:print_suppressions=0"
  local wav
  for wav in down.wav box.wav line.wav; do
    [ -f "$dir/$wav" ] || zk_fail "$wav is missing beside $program"
    cp "$dir/$wav" "$ZK_APP/"
  done
}

zk_setup() {
  [ -x "${1:-}" ] || zk_fail "usage: $0 PROGRAM [FOLDER]"
  zk_prepare "$1" "${2:-}"
  zk_start_xvfb
  zk_start_wm
  # A private runtime folder, as the program would have in a desktop session.
  export XDG_RUNTIME_DIR="$ZK_WORK/.runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The ids of the shown windows of the program whose size is W x H.
zk_windows_of_size() {
  local want="$1x$2" id
  for id in $(xdotool search --onlyvisible --pid "$ZK_PID" 2>/dev/null || true); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $want\$"; then echo "$id"; fi
  done
}

# Waits until the program shows a window of W x H; prints its id.
zk_wait_window() {
  local w=$1 h=$2 tries=${3:-150} id _
  for _ in $(seq "$tries"); do
    id=$(zk_windows_of_size "$w" "$h" | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$ZK_PID" 2>/dev/null || zk_fail "the program ended while waiting for a ${w}x${h} window"
    sleep 0.1
  done
  return 1
}

# Waits until no window of W x H is shown any more.
zk_wait_no_window() {
  local w=$1 h=$2 _
  for _ in $(seq "${3:-100}"); do
    [ -z "$(zk_windows_of_size "$w" "$h")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Runs the program from the work folder (extra arguments are env's: settings, options)
# and waits for the main window; sets ZK_MAIN_X and ZK_MAIN_Y.
zk_start() {
  (cd "$ZK_WORK" && exec env "$@" "$ZK_APP/zirna-kovel" >"$ZK_WORK/out.log" 2>&1) &
  ZK_PID=$!
  local id
  id=$(zk_wait_window 640 480) || zk_fail "no main window"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  ZK_MAIN_X=$X
  ZK_MAIN_Y=$Y
  ZK_MAIN_ID=$id
  sleep 0.3  # start-up's last steps (the score file) follow the showing
}

# Keys by their xdotool names, sent to whichever window has the keyboard, as a player's
# keys are.
zk_key() {
  local k
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep "${ZK_KEY_PAUSE:-0.05}"
  done
}

# Moves the pointer to (x, y) of the screen. (xdotool's --sync would wait for ever for a
# pointer that is already there.)
zk_move_screen() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" = "$1" ] && [ "$Y" = "$2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}

# Moves the pointer to (x, y) of the main window.
zk_move() { zk_move_screen $((ZK_MAIN_X + $1)) $((ZK_MAIN_Y + $2)); }

# Clicks at (x, y) of the main window; the third argument is the button (1 left, 3 right).
zk_click() {
  zk_move "$1" "$2"
  xdotool click "${3:-1}"
  sleep 0.1
}

# Clicks at (x, y) of the screen.
zk_click_screen() {
  zk_move_screen "$1" "$2"
  xdotool click "${3:-1}"
  sleep 0.1
}

# A screenshot of the whole screen, or of the main window with "main", into FILE.
zk_shot() {
  local file=$1
  if [ "${2:-}" = main ]; then
    import -window root -crop "640x480+$ZK_MAIN_X+$ZK_MAIN_Y" +repage "$file"
  else
    import -window root "$file"
  fi
}

# The colour "r,g,b" of pixel (x, y) of an image file.
zk_pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# The colour of pixel (x, y) of the main window as it is now.
zk_pixel_main() {
  local shot="$ZK_WORK/.pixel.png"
  zk_shot "$shot" main
  zk_pixel "$shot" "$1" "$2"
}

# How many pixels of colour "r,g,b" the image FILE has inside WxH+X+Y.
zk_count_color() {
  /usr/bin/convert "$1" -crop "$3" +repage -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:int(mean*w*h+.5)]' info:
}

# Files with which any finished game enters the list: sound off, start level 10 (the
# fastest fall), keyboard, pipes, English; and a list whose last three rows any finished
# game beats.
zk_files_for_name_entry() {
  printf ' 0 \r\n 10 \r\n 0 \r\n 0 \r\nE\r\n' >"$ZK_APP/OPTIONS.TXT"
  printf '"Ann",1,7,2500\r\n"Bo",1,5,1200\r\n"Cy",2,3,300\r\n"Di",1,2,200\r\n"Ed",1,1,150\r\n"Flo",1,1,120\r\n"Gus",1,1,110\r\n"Hal",1,1,-1\r\n"Ida",1,1,-1\r\n"Jo",1,1,-1\r\n1290640580\r\n' \
    >"$ZK_APP/HI.SCO"
}

# Starts a game and drops its blocks until GAME OVER shows, then waits for the high-score
# list; sets ZK_LIST (the list's window) and ZK_GAME_OVER_SEEN (1 when the sign was seen).
zk_play_to_list() {
  local _
  ZK_LIST=""
  ZK_GAME_OVER_SEEN=0
  zk_key s
  for _ in $(seq 400); do
    ZK_LIST=$(zk_windows_of_size 297 424 | head -1)
    [ -n "$ZK_LIST" ] && return 0
    zk_shot "$ZK_WORK/game.png" main
    # The GAME OVER sign's pale yellow letters.
    if [ "$(zk_count_color "$ZK_WORK/game.png" 255,255,204 640x480+0+0)" -gt 100 ]; then
      ZK_GAME_OVER_SEEN=1
    else
      [ "$ZK_GAME_OVER_SEEN" = 1 ] || ZK_KEY_PAUSE=0.02 zk_key Down Down Down
    fi
  done
  zk_fail "the high-score list did not open"
}

# Waits until FILE exists in the program folder.
zk_wait_file() {
  local _
  for _ in $(seq "${2:-100}"); do
    [ -f "$ZK_APP/$1" ] && return 0
    sleep 0.1
  done
  zk_fail "$1 was not written"
}

# Waits until the program has ended and sets ZK_STATUS (128 + n for signal n); fails if
# it has not ended after a few seconds.
zk_wait_exit() {
  local _
  for _ in $(seq "${1:-100}"); do
    if ! kill -0 "$ZK_PID" 2>/dev/null; then
      ZK_STATUS=0
      wait "$ZK_PID" 2>/dev/null || ZK_STATUS=$?
      ZK_PID=""
      return 0
    fi
    sleep 0.1
  done
  zk_fail "the program is still running"
}

# The well's cells in a screenshot of the main window, row 10 first, one line of seven
# characters a row: "#" where a block is drawn (three sample pixels show the block
# ground of either style), "." where the well shows through.
zk_well_cells() {
  # Only the 30 pixel rows that hold sample points go through the text dump.
  local args=() r k
  for r in $(seq 1 10); do
    for k in 1 20 38; do
      args+=(\( -clone 0 -crop "297x1+165+$((26 + 382 - 42 * (r - 1) + k))" +repage \))
    done
  done
  /usr/bin/convert "$1" "${args[@]}" -delete 0 -append -depth 8 txt:- | awk '
    function ground(rgb) { return rgb == "(0,0,51)" || rgb == "(0,16,0)" }
    BEGIN { split("1 20 38", offsets, " ") }
    /^#/ { next }
    {
      split($1, xy, /[,:]/)
      x = xy[1]; line = xy[2]
      r = int(line / 3) + 1; k = offsets[line % 3 + 1]
      c = int((x - 2 - k) / 42) + 1
      if (c < 1 || c > 7 || 42 * (c - 1) + 2 + k != x) next
      rgb = $2; gsub(/ /, "", rgb)
      if (ground(rgb)) hits[r SUBSEP c]++
    }
    END {
      for (r = 10; r >= 1; r--) {
        out = ""
        for (c = 1; c <= 7; c++) out = out (hits[r SUBSEP c] == 3 ? "#" : ".")
        print out
      }
    }'
}

# "ROW COLUMN" of the topmost block drawn in the well of a screenshot, or nothing.
zk_top_block() {
  zk_well_cells "$1" | awk '{ n = index($0, "#"); if (n) { print 11 - NR, n; exit } }'
}

# A fingerprint of the picture in cell (row, column) of a screenshot of the main window.
zk_cell_picture() {
  local x=$((165 + 42 * ($3 - 1) + 2)) y=$((26 + 382 - 42 * ($2 - 1)))
  /usr/bin/convert "$1" -crop "40x40+$x+$y" +repage -depth 8 rgb:- | md5sum | cut -c1-32
}

# A text file of the program folder with its line ends shown: CR LF becomes "\r" at the
# end of each line.
zk_show_file() { sed 's/\r$/\\r/' "$ZK_APP/$1"; }

# The pointer's picture as the screen shows it now: "WIDTH HEIGHT XHOT YHOT HASH".
zk_cursor() {
  [ -x "$ZK_XPROBE" ] || zk_fail "zk-xprobe is missing beside the program"
  "$ZK_XPROBE" cursor
}

# Waits until the pointer shows a picture of W x H with its hot spot at (XHOT, YHOT);
# fails with what it shows otherwise. The fifth argument is the number of looks, 0.1 s
# apart (10 unless given).
zk_wait_cursor() {
  local want="$1 $2 $3 $4" now _
  for _ in $(seq "${5:-10}"); do
    now=$(zk_cursor)
    [ "${now% *}" = "$want" ] && return 0
    sleep 0.1
  done
  echo "the pointer shows ${now% *} (W H XHOT YHOT), not $want" >&2
  return 1
}

# Asks window ID to close, as a window manager does when the player closes it.
zk_close() {
  [ -x "$ZK_XPROBE" ] || zk_fail "zk-xprobe is missing beside the program"
  "$ZK_XPROBE" close "$1"
}
