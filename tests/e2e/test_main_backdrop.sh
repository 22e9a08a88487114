#!/usr/bin/env bash
# The black backdrop covers the screen, lies below every window of the game, also after a
# click on it, and asks to be left out of taskbars and pagers; the main window is the
# game's one taskbar entry, with the game's icon. Read with xprop, as a taskbar reads it.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"
zk_start

black=$(zk_windows_of_size "$ZK_SCREEN_W" "$ZK_SCREEN_H" | head -1)
[ -n "$black" ] || zk_fail "no backdrop over the whole screen"
eval "$(xdotool getwindowgeometry --shell "$black")"
[ "$X,$Y" = "0,0" ] || zk_fail "the backdrop lies at $X,$Y, not at the screen's corner"

# The window's states and type, one atom a line.
atoms() { xprop -id "$1" -notype "$2" 2>/dev/null | sed 's/^[^=]*= *//' | tr ',' '\n' | tr -d ' '; }
has() { atoms "$1" "$2" | grep -qx "$3"; }
for state in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_BELOW; do
  has "$black" _NET_WM_STATE "$state" || { atoms "$black" _NET_WM_STATE; zk_fail "the backdrop lacks $state"; }
done

# A taskbar lists the top-level windows that are neither transient nor left out: only the
# main window, also while a panel shows.
zk_key i
zk_wait_window 297 422 >/dev/null || zk_fail "no information panel after i"
if [ -n "${ZK_WM:-}" ]; then
  clients=$(xprop -root -notype _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
else
  clients=$(xdotool search --onlyvisible --pid "$ZK_PID")
fi
entries=()
for id in $clients; do
  [ "$(xprop -id "$id" -notype _NET_WM_PID 2>/dev/null | grep -o '[0-9]*$')" = "$ZK_PID" ] || continue
  has "$id" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR && continue
  xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && continue
  entries+=("$((id))")
done
[ "${entries[*]}" = "$((ZK_MAIN_ID))" ] || zk_fail "taskbar entries ${entries[*]}, not the main window $((ZK_MAIN_ID)) alone"

# Its icon is the game's: the 32 x 32 picture, pixel for pixel (ARGB, as the property holds it).
"$(dirname "$ZK_XPROBE")/zk-pictures" "$ZK_WORK/pictures" >/dev/null 2>&1 || zk_fail "zk-pictures failed"
expected=$(/usr/bin/convert "$ZK_WORK/pictures/icon.png" -depth 8 rgba:- | od -An -tu1 -v |
  awk '{ for (i = 1; i <= NF; i++) v[n++] = $i }
       END { printf "32,32"; for (i = 0; i < n; i += 4) printf ",%.0f", v[i+3] * 16777216 + v[i] * 65536 + v[i+1] * 256 + v[i+2] }')
shown=$(xprop -id "$ZK_MAIN_ID" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | sed 's/^[^=]*=//' | tr -d ' ')
[ "$shown" = "$expected" ] || zk_fail "the main window's icon is not the game's (${shown:0:60}...)"

# Below the main window and the panel, before and after a click on the backdrop itself.
# Without a window manager the root's children are the windows, bottom first; with one,
# the manager's stacking list.
stacking() {
  if [ -n "${ZK_WM:-}" ]; then
    xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do echo $((id)); done
  else
    xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | tac | while read -r id; do echo $((id)); done
  fi
}
below_all() {
  local ids first="" id
  ids=$(stacking)
  for id in $ids; do
    case " $(xdotool search --onlyvisible --pid "$ZK_PID" | tr '\n' ' ') " in
      *" $id "*) first=$id; break ;;
    esac
  done
  [ "$first" = "$black" ]
}
below_all || zk_fail "the backdrop is not below the game's other windows"
zk_click_screen 5 5
sleep 0.3
below_all || zk_fail "a click on the backdrop raised it"
[ -n "$(zk_windows_of_size 297 422)" ] || zk_fail "a click on the backdrop took the panel away"
echo "backdrop: whole screen, left out of taskbars and pagers, below the game; one entry with the icon"
