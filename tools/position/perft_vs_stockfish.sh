#!/bin/sh
# Compares the speed of our move generator with Debian's stockfish: perft 6 of the initial
# position (119,060,324 nodes) in both, nodes per second and the ratio.
#
#   tools/position/perft_vs_stockfish.sh [path/to/veldaro-position] [plies]
#
# Installs the stockfish package when it is missing and we are root.
set -eu

tool=${1:-build-engine/tools/position/veldaro-position}
plies=${2:-6}

if [ ! -x "$tool" ]; then
    echo "no position tool at $tool (build the veldaro-position target)" >&2
    exit 1
fi

stockfish=$(command -v stockfish || true)
[ -n "$stockfish" ] || [ ! -x /usr/games/stockfish ] || stockfish=/usr/games/stockfish
if [ -z "$stockfish" ]; then
    if [ "$(id -u)" = 0 ]; then
        apt-get install -y stockfish >/dev/null
        stockfish=$(command -v stockfish || echo /usr/games/stockfish)
    else
        echo "stockfish is not installed (apt-get install stockfish)" >&2
        exit 1
    fi
fi

now() { date +%s.%N; }

# Ours: the tool times perft itself.
ours=$("$tool" bench "$plies")
echo "veldaro:   $ours"
our_nps=$(echo "$ours" | sed -n 's/.* \([0-9]*\) nodes\/s$/\1/p')

# Stockfish prints the node count only; time the run and take off its start-up time.
t0=$(now)
echo quit | "$stockfish" >/dev/null
t1=$(now)
sf_out=$(printf 'position startpos\ngo perft %s\nquit\n' "$plies" | "$stockfish")
t2=$(now)
sf_nodes=$(echo "$sf_out" | sed -n 's/^Nodes searched: \([0-9]*\)$/\1/p')
sf_line=$(awk -v n="$sf_nodes" -v a="$t0" -v b="$t1" -v c="$t2" 'BEGIN {
    t = (c - b) - (b - a); if (t <= 0) t = c - b;
    printf "%d nodes in %.3f s, %.0f nodes/s", n, t, n / t }')
echo "stockfish: perft $plies: $sf_line"
sf_nps=$(echo "$sf_line" | sed -n 's/.* \([0-9]*\) nodes\/s$/\1/p')

awk -v a="$our_nps" -v b="$sf_nps" 'BEGIN { printf "ratio:     %.3f (1/%.1f of stockfish)\n", a / b, b / a }'
