#!/usr/bin/env bash
# The data files as players keep them: linked from the program folder to another folder,
# and there but unreadable. Through links the stored files of tests/data are read and
# saved back byte for byte into the targets, and the links stay. A score file that cannot
# be read (a link to a FIFO; as an ordinary user, a file of mode 000) is named on standard
# error and left exactly as it was, also after the way out.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"
data="$(cd "$(dirname "$0")/../data" && pwd)"
shared="$ZK_WORK/shared"
mkdir "$shared"

# Leaves by the Exit hot key KEY and the exit screen's button.
leave() {
  local panel X Y WIDTH HEIGHT SCREEN
  zk_key "$1"
  panel=$(zk_wait_window 297 422) || zk_fail "no exit screen"
  eval "$(xdotool getwindowgeometry --shell "$panel")"
  zk_click_screen $((X + 207 + 39)) $((Y + 366 + 20))
  zk_wait_exit
}
inode() { stat -c %i "$1"; }
is_link_to() { [ -L "$ZK_WORK/$1" ] && [ "$(readlink "$ZK_WORK/$1")" = "$2" ] || zk_fail "$1 is no longer a link to $2"; }

# 1. Links, one absolute and one relative, to the stored files; their language is German.
cp "$data/HI.SCO" "$shared/scores.bin"
cp "$data/OPTIONS.TXT" "$shared/options.bin"
ln -s "$shared/scores.bin" "$ZK_WORK/HI.SCO"
ln -s shared/options.bin "$ZK_WORK/OPTIONS.TXT"
scores_before=$(inode "$shared/scores.bin")
options_before=$(inode "$shared/options.bin")
zk_start
zk_key o  # Options, in German too
panel=$(zk_wait_window 297 422) || zk_fail "\"o\" did not open the options panel"
eval "$(xdotool getwindowgeometry --shell "$panel")"
zk_click_screen $((X + 205 + 40)) $((Y + 367 + 20))  # Return saves the options
zk_wait_no_window 297 422 || zk_fail "Return did not close the options panel"
leave b  # Exit, in German
is_link_to HI.SCO "$shared/scores.bin"
is_link_to OPTIONS.TXT shared/options.bin
[ "$(inode "$shared/options.bin")" != "$options_before" ] || zk_fail "the options were not saved through the link"
[ "$(inode "$shared/scores.bin")" != "$scores_before" ] || zk_fail "the list was not saved through the link"
cmp -s "$shared/options.bin" "$data/OPTIONS.TXT" || zk_fail "the options saved differ from those read"
cmp -s "$shared/scores.bin" "$data/HI.SCO" || zk_fail "the list saved differs from the one read"
[ "$(ls -A "$shared" | wc -l)" = 2 ] || zk_fail "left in the target folder: $(ls -A "$shared" | tr '\n' ' ')"
[ ! -s "$ZK_WORK/out.log" ] || ! grep -q zirna-kovel: "$ZK_WORK/out.log" || zk_fail "complaints: $(cat "$ZK_WORK/out.log")"

# 2. A link to a FIFO: the game does not wait on it, says why, and leaves it be.
rm "$ZK_WORK/HI.SCO" "$ZK_WORK/OPTIONS.TXT"
mkfifo "$shared/fifo"
ln -s "$shared/fifo" "$ZK_WORK/HI.SCO"
zk_start
leave e  # Exit, in English
is_link_to HI.SCO "$shared/fifo"
[ -p "$shared/fifo" ] || zk_fail "the FIFO was replaced"
grep -q "HI.SCO: cannot be read (it is not a regular file); .* will not be saved there" "$ZK_WORK/out.log" ||
  zk_fail "no word of the unreadable score file: $(cat "$ZK_WORK/out.log")"

# 3. A good list of mode 000, the game run by an ordinary user: root could read it.
rm "$ZK_WORK/HI.SCO"
cp "$data/HI.SCO" "$ZK_WORK/HI.SCO"
chmod 000 "$ZK_WORK/HI.SCO"
as_user=()
if [ "$(id -u)" = 0 ]; then
  id nobody >/dev/null 2>&1 || zk_fail "running as root, and there is no user nobody to play as"
  chown -R nobody "$ZK_WORK"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
zk_start "${as_user[@]}"  # zk_start's env runs the program through setpriv
leave e
[ "$(stat -c %a "$ZK_WORK/HI.SCO")" = 0 ] || zk_fail "HI.SCO changed its mode"
chmod 600 "$ZK_WORK/HI.SCO"
cmp -s "$ZK_WORK/HI.SCO" "$data/HI.SCO" || zk_fail "HI.SCO of mode 000 was written over"
grep -q "HI.SCO: cannot be read (Permission denied); .* will not be saved there" "$ZK_WORK/out.log" ||
  zk_fail "no word of the unreadable score file: $(cat "$ZK_WORK/out.log")"
echo "files: links kept, stored bytes saved through them; a FIFO and a file of mode 000 left as they were"
