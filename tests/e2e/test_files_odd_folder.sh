#!/usr/bin/env bash
# A program folder whose name is not valid UTF-8 (the bytes E9 and FF) is still the
# program's folder: OPTIONS.TXT and HI.SCO are read from it and written back into it, and
# nothing is read or written anywhere else (not the working folder, which is the folder
# above, nor "/").
. "$(dirname "$0")/lib.sh"
zk_setup "$1" "$(printf 'caf\xe9\xff')"

# Values other than the defaults, and a list other than a fresh one: written back as
# they are only if they were read.
printf ' 0 \r\n 7 \r\n 0 \r\n 1 \r\nE\r\n' >"$ZK_APP/OPTIONS.TXT"
printf '"Ann",1,7,2500\r\n"Bo",1,5,1200\r\n"Cy",2,3,300\r\n"Di",1,2,200\r\n"Ed",1,1,150\r\n"Flo",1,1,120\r\n"Gus",1,1,110\r\n"Hal",1,1,-1\r\n"Ida",1,1,-1\r\n"Jo",1,1,-1\r\n1290640580\r\n' \
  >"$ZK_APP/HI.SCO"
options=$(od -An -c <"$ZK_APP/OPTIONS.TXT")
scores=$(od -An -c <"$ZK_APP/HI.SCO")
options_inode=$(stat -c %i "$ZK_APP/OPTIONS.TXT")
scores_inode=$(stat -c %i "$ZK_APP/HI.SCO")

# What "/" holds of the game's names before the run, to see that the run adds nothing.
root_files() { ls -a --time-style=full-iso -l / 2>/dev/null | grep -E 'HI\.SCO|OPTIONS\.TXT' || true; }
root_before=$(root_files)
# A run that fails here may have made them there: those (never what was there before)
# are taken away again when the test ends.
take_back_root_files() {
  local name
  for name in HI.SCO OPTIONS.TXT; do
    grep -q " $name\$" <<<"$root_before" || rm -f "/$name"
  done
}
trap 'rc=$?; set +e; (exit "$rc"); zk_cleanup; take_back_root_files' EXIT

zk_start

# A press on the background writes the options (a new file renamed over the old one).
zk_click 600 20
for _ in $(seq 100); do
  [ "$(stat -c %i "$ZK_APP/OPTIONS.TXT")" != "$options_inode" ] && break
  sleep 0.1
done
[ "$(stat -c %i "$ZK_APP/OPTIONS.TXT")" != "$options_inode" ] || zk_fail "OPTIONS.TXT was not written in the folder"
[ "$(od -An -c <"$ZK_APP/OPTIONS.TXT")" = "$options" ] ||
  { zk_show_file OPTIONS.TXT; zk_fail "OPTIONS.TXT was not read from the folder"; }

# The way out writes the list as it was read.
zk_key e
zk_wait_window 297 422 >/dev/null || zk_fail "no exit screen"
zk_key Return
zk_wait_exit
[ "$(stat -c %i "$ZK_APP/HI.SCO")" != "$scores_inode" ] || zk_fail "HI.SCO was not written in the folder"
[ "$(od -An -c <"$ZK_APP/HI.SCO")" = "$scores" ] || { zk_show_file HI.SCO; zk_fail "HI.SCO was not read from the folder"; }

grep -q 'zirna-kovel:' "$ZK_WORK/out.log" && { cat "$ZK_WORK/out.log"; zk_fail "the program complained"; }
left=$(cd "$ZK_APP" && ls -A | sort | tr '\n' ' ')
[ "$left" = "HI.SCO OPTIONS.TXT box.wav down.wav line.wav zirna-kovel " ] || zk_fail "the folder holds: $left"
elsewhere=$(find "$ZK_WORK" -path "$ZK_APP" -prune -o \( -name '*HI.SCO*' -o -name '*OPTIONS.TXT*' \) -print)
[ -z "$elsewhere" ] || zk_fail "files written outside the program folder: $elsewhere"
[ "$(root_files)" = "$root_before" ] || zk_fail "the run changed \"/\": $(root_files)"
echo "odd folder name: OPTIONS.TXT and HI.SCO read from it and written back into it, nothing elsewhere"
