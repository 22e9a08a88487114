#!/usr/bin/env bash
# Measures the game's start against a bare X client (xmessage) on a fresh Xvfb with no
# window manager: runs them in turn, ZK_RUNS times each (9 by default, after one unseen
# warm-up round), and prints the medians of
#   start   exec to the main window mapped (the game's backdrop comes before it),
#   rss     peak resident memory at the start screen, and for the game during a game too,
#   idle    processor time over 10 s of doing nothing,
# with the ratio game / xmessage. Build first (tools/setup.sh); needs xvfb, xdotool and
# x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${ZK_RUNS:-9}
watch=build/bin/zk-startwatch
[ -x "$watch" ] && [ -x build/bin/zirna-kovel ] || { echo "build first: bash tools/setup.sh" >&2; exit 2; }

work=$(mktemp -d /tmp/zk-startbench-XXXXXX)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The game in a folder of its own, as a player has it.
cp build/bin/zirna-kovel build/bin/*.wav "$work/"
export XDG_RUNTIME_DIR="$work/.runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/.display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do grep -q '^[0-9]' "$work/.display" 2>/dev/null && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/.display")"

game() {
  (cd "$work" && "$OLDPWD/$watch" --windows 2 --play "xdotool key s; sleep 8" -- ./zirna-kovel 2>/dev/null)
}
bare() {
  "$watch" --windows 1 -- xmessage -center "Zirna Kovel" 2>/dev/null
}

game >/dev/null || true
bare >/dev/null || true
: >"$work/game.txt"
: >"$work/bare.txt"
for run in $(seq "$runs"); do
  game >>"$work/game.txt"
  bare >>"$work/bare.txt"
  printf '.' >&2
done
echo >&2

# The median of field NAME over the lines of a file.
median() {
  tr ' ' '\n' <"$1" | sed -n "s/^$2=//p" | sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

g_back=$(median "$work/game.txt" map1)
g_main=$(median "$work/game.txt" map2)
g_rss=$(median "$work/game.txt" hwm)
g_play=$(median "$work/game.txt" hwm_play)
g_idle=$(median "$work/game.txt" idle_cpu)
b_start=$(median "$work/bare.txt" map1)
b_rss=$(median "$work/bare.txt" hwm)
b_idle=$(median "$work/bare.txt" idle_cpu)

awk -v runs="$runs" -v gb="$g_back" -v gm="$g_main" -v gr="$g_rss" -v gp="$g_play" -v gi="$g_idle" \
    -v bs="$b_start" -v br="$b_rss" -v bi="$b_idle" 'BEGIN {
  printf "medians of %d runs, Xvfb 1024x768, no window manager\n", runs
  printf "%-22s %10s %10s %8s\n", "", "game", "xmessage", "ratio"
  printf "%-22s %10.1f %10s %8s\n", "start: backdrop (ms)", gb, "", ""
  printf "%-22s %10.1f %10.1f %8.2f\n", "start: main (ms)", gm, bs, gm / bs
  printf "%-22s %10.1f %10.1f %8.2f\n", "peak RSS (MiB)", gr / 1024, br / 1024, gr / br
  printf "%-22s %10.1f %10s %8s\n", "peak RSS, game (MiB)", gp / 1024, "", ""
  printf "%-22s %10d %10d\n", "idle CPU, 10 s (ms)", gi, bi
}'
