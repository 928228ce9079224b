#!/bin/sh
# Compares the speed of our move generator with Debian's stockfish on four positions: the initial
# one at depth 6, Kiwipete at 5, position 3 at 6 and position 4 at 5, one after the other, so
# that machine noise hits both alike. Both count the last ply in bulk; the best of the rounds is
# taken, and the ratio of the nodes per second printed.
#
#   tools/position/perft_vs_stockfish.sh [path/to/veldaro-position] [rounds]
#
# Installs the stockfish package when it is missing and we are root.
set -eu

tool=${1:-build/tools/position/veldaro-position}
rounds=${2:-3}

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

# Seconds of each of stockfish's perft runs on the position, in one process: from its readyok
# (it takes the next command at once) to its node count.
sf_seconds() {
    i=0
    while [ "$i" -lt "$rounds" ]; do
        printf 'position fen %s\nisready\ngo perft %s\n' "$1" "$2"
        i=$((i + 1))
    done | { cat; echo quit; } | "$stockfish" | while IFS= read -r out; do
        case $out in
            readyok) start=$(date +%s.%N) ;;
            "Nodes searched"*) awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf " %.3f", b - a }' ;;
        esac
    done
}

printf '%-9s %5s %11s | %8s %6s | %8s %6s | %s\n' position depth nodes "ours s" Mnps "sf s" Mnps ratio
while IFS='|' read -r name plies nodes fen; do
    ours=""
    theirs=$(sf_seconds "$fen" "$plies")
    i=0
    while [ "$i" -lt "$rounds" ]; do
        # shellcheck disable=SC2086  # the FEN's fields are arguments of their own
        line=$("$tool" bench "$plies" $fen)
        got=$(echo "$line" | sed -n 's/^perft [0-9]*: \([0-9]*\) nodes in .*/\1/p')
        [ "$got" = "$nodes" ] || { echo "$name: $got nodes, not $nodes" >&2; exit 1; }
        t=$(echo "$line" | sed -n 's/.* nodes in \([0-9.]*\) s.*/\1/p')
        ours="$ours $t"
        i=$((i + 1))
    done
    echo "$name $plies $nodes$ours |$theirs" | awk '{
        n = $3; split($0, halves, "|"); a = split(halves[1], x, " "); b = split(halves[2], y, " ");
        best1 = x[4]; for (i = 5; i <= a; ++i) if (x[i] < best1) best1 = x[i];
        best2 = y[1]; for (i = 2; i <= b; ++i) if (y[i] < best2) best2 = y[i];
        printf "%-9s %5d %11d | %8.3f %6.1f | %8.3f %6.1f | %.3f\n", $1, $2, n, best1, n / best1 / 1e6, best2, n / best2 / 1e6, best2 / best1 }'
done <<'POSITIONS'
start|6|119060324|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
kiwipete|5|193690690|r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1
position3|6|11030083|8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1
position4|5|15833292|r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1
POSITIONS
