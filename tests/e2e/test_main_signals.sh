#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) in the middle of a name
# entry: HI.SCO is written as the way out writes it, with the name typed so far, and the
# program ends as the signal ends a program, with the status 128 + its number.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

for signal in TERM HUP INT; do
  zk_files_for_name_entry
  # A job in the background starts with SIGINT ignored; a player's program does not.
  zk_start --default-signal=INT
  zk_play_to_list
  # One letter: the cursor steps on by its 12 pixels. Wait for that step, so that the
  # signal comes after the key.
  eval "$(xdotool getwindowgeometry --shell "$ZK_LIST")"
  zk_key Q
  moved=0
  for _ in $(seq 50); do
    zk_shot "$ZK_WORK/typed.png"
    [ "$(zk_count_color "$ZK_WORK/typed.png" 0,192,0 "22x270+$((X + 19))+$((Y + 55))")" -gt 0 ] && { moved=1; break; }
    sleep 0.1
  done
  [ "$moved" = 1 ] || zk_fail "the typed letter did not reach the name"

  kill -s "$signal" "$ZK_PID"
  zk_wait_exit
  number=$(kill -l "$signal")
  [ "$ZK_STATUS" = $((128 + number)) ] || zk_fail "SIG$signal: exit status $ZK_STATUS, not $((128 + number))"
  grep -q '^"Q",10,' "$ZK_APP/HI.SCO" || { zk_show_file HI.SCO; zk_fail "SIG$signal: HI.SCO has no row for Q"; }
  sed -n 1p "$ZK_APP/HI.SCO" | grep -q '^"Ann",1,7,2500' || zk_fail "SIG$signal: HI.SCO lost the rows it was read with"
  [ "$(wc -l <"$ZK_APP/HI.SCO")" = 11 ] || zk_fail "SIG$signal: HI.SCO is not ten rows and a check line"
  grep -q 'zirna-kovel:' "$ZK_WORK/out.log" && { cat "$ZK_WORK/out.log"; zk_fail "SIG$signal: the program complained"; }
  echo "SIG$signal during the name entry: Q written to HI.SCO, exit status $ZK_STATUS"
done
