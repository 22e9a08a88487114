#!/usr/bin/env bash
# On the exit screen Enter ends the program, every time: many ways out in a row, each
# with the pointer away from the panel (over the backdrop, where keys go while no window
# has them) and the game slowed once it is up, so that the window system's work and the
# game's lag behind the keys: a CPU shared with busy loops at a low priority, or every
# wait for events held back under strace. Enter comes as soon as the panel shows, or
# typed right after the Exit key, before the game has even taken the way out.
. "$(dirname "$0")/lib.sh"
zk_setup "$1"

RUNS=${ZK_EXIT_RUNS:-20}
CPU=$(($$ % $(nproc)))  # one CPU for the game and its busy loop; side-by-side runs spread
slowers=()
stop_slowing() {
  local p
  for p in "${slowers[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${slowers[@]}"; do wait "$p" 2>/dev/null || true; done
  slowers=()
}
# The game goes first, so that a tracer has nothing left to let go of.
finish() {
  local rc=$?
  if [ -n "$ZK_PID" ]; then
    kill -9 "$ZK_PID" 2>/dev/null || true
    wait "$ZK_PID" 2>/dev/null || true
    ZK_PID=""
  fi
  stop_slowing
  (exit "$rc")
  zk_cleanup
}
trap finish EXIT

# Slows the running game: on odd runs it gets a CPU shared with a busy loop, at the lowest
# priority; on even ones every wait for events is held back 20 ms under strace (when it
# can attach, else the busy loop again).
slow_down() {
  taskset -a -p -c "$CPU" "$ZK_PID" >/dev/null
  if [ $(($1 % 2)) = 0 ] && command -v strace >/dev/null; then
    strace -f -qq -o /dev/null -e trace=poll,ppoll -e inject=poll,ppoll:delay_enter=20000 -p "$ZK_PID" 2>/dev/null &
    slowers+=($!)
    local _
    for _ in $(seq 100); do
      [ "$(awk '/^TracerPid/ { print $2 }' "/proc/$ZK_PID/status" 2>/dev/null)" = "${slowers[-1]}" ] && return 0
      sleep 0.02
    done
    stop_slowing  # no tracing here: fall back on the busy loops
  fi
  renice -n 19 -p "$ZK_PID" >/dev/null
  taskset -c "$CPU" bash -c 'while :; do :; done' &
  slowers+=($!)
}

start=$(date +%s)
for run in $(seq "$RUNS"); do
  zk_start
  for _ in $(seq 100); do [ "$(xdotool getwindowfocus)" = "$ZK_MAIN_ID" ] && break; sleep 0.05; done
  zk_move_screen 5 5
  slow_down "$run"
  xdotool key e
  if [ $((run % 4)) = 3 ]; then
    how="typed ahead"
  else
    how="as the panel showed"
    for _ in $(seq 2000); do [ -n "$(zk_windows_of_size 297 422)" ] && break; sleep 0.01; done
  fi
  xdotool key Return
  ended=0
  for _ in $(seq 200); do
    kill -0 "$ZK_PID" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  if [ "$ended" = 0 ]; then
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    zk_fail "way out $run of $RUNS: Enter ($how) did not end the program; the keys are with window" \
      "$focus ($(xdotool getwindowgeometry "$focus" 2>/dev/null | sed -n 's/.*Geometry: //p')), the panel is" \
      "$(zk_windows_of_size 297 422 | head -1) (none if empty)"
  fi
  wait "$ZK_PID" 2>/dev/null || true
  ZK_PID=""
  stop_slowing
done
echo "exit screen: Enter ended the program in all $RUNS ways out ($(($(date +%s) - start)) s)"
