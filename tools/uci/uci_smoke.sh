#!/usr/bin/env bash
# The built veldaro-engine answers a short UCI session on its standard input and output, the way
# a chess program holds it (the input stays open until the move has come, since the end of the
# input would stop the search), ends when its input ends, and its benchmark prints a node count.
set -u
engine="$1"
coproc ENGINE { timeout 60 "$engine"; }
pid=$ENGINE_PID
printf 'uci\nisready\nposition startpos moves e2e4 e7e5\ngo depth 4\n' >&"${ENGINE[1]}"
out=""
while IFS= read -r -t 60 line <&"${ENGINE[0]}"; do
  out+="$line"$'\n'
  [[ $line == bestmove* ]] && break
done
printf 'position startpos\ngo infinite\n' >&"${ENGINE[1]}"
exec {ENGINE[1]}>&-
rest=$(timeout 60 cat <&"${ENGINE[0]}")
wait "$pid" || { echo "engine ended with status $?"; exit 1; }
for want in 'id name Brivenor' uciok readyok 'info depth 4 ' 'bestmove '; do
  if ! grep -q "$want" <<<"$out"; then
    echo "no '$want' in:"
    echo "$out"
    exit 1
  fi
done
grep -q '^bestmove ' <<<"$rest" || { echo "no move after the input ended: $rest"; exit 1; }
bench=$(timeout 60 "$engine" bench 3) || exit 1
grep -q '^Nodes searched: [0-9]' <<<"$bench" || { echo "$bench"; exit 1; }
