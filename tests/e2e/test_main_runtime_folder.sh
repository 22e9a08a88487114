#!/usr/bin/env bash
# Without a runtime folder of the session, when the user's own folder of that name is not
# the user's alone, the game makes one for the run, and takes it away again on every way
# out: the Exit button, and a signal.
#
# The user's folder name must belong to someone else, so the program runs as a user of
# its own (a number no one else uses), which takes root.
. "$(dirname "$0")/lib.sh"
if [ "$(id -u)" != 0 ]; then
  echo "runtime folder: skipped, it takes root to run the game as another user"
  exit 0
fi
zk_setup "$1" game

user=$((50000 + $$ % 10000))
taken=/tmp/zirna-kovel-runtime-$user
[ -e "$taken" ] && zk_fail "$taken is there already"
install -d -m 700 "$taken"  # root's: not the user's alone
chmod 711 "$ZK_WORK"
mkdir "$ZK_WORK/home"
chown -R "$user:$user" "$ZK_APP" "$ZK_WORK/home"
trap 'rc=$?; set +e; (exit "$rc"); zk_cleanup; rmdir "$taken"; find /tmp -maxdepth 1 -user "$user" -exec rm -rf {} +' EXIT

made() { find /tmp -maxdepth 1 -name 'zirna-kovel-runtime-*' -user "$user" -print; }

for way in exit signal; do
  zk_start -u XDG_RUNTIME_DIR HOME="$ZK_WORK/home" setpriv --reuid="$user" --regid="$user" --clear-groups
  folder=$(made)
  [ -n "$folder" ] || zk_fail "no runtime folder was made for the run"
  [ "$(stat -c %a "$folder")" = 700 ] || zk_fail "the run's folder $folder is not private"
  if [ "$way" = exit ]; then
    zk_key e
    zk_wait_window 297 422 >/dev/null || zk_fail "no exit screen"
    zk_key Return
  else
    kill -TERM "$ZK_PID"
  fi
  zk_wait_exit
  [ -z "$(made)" ] || zk_fail "the way out by $way left $(made)"
  [ -d "$taken" ] || zk_fail "the way out by $way took the other folder away"
  grep -q 'zirna-kovel:' "$ZK_WORK/out.log" && { cat "$ZK_WORK/out.log"; zk_fail "the program complained"; }
  echo "runtime folder: $folder made for the run, gone after the way out by $way (status $ZK_STATUS)"
done
