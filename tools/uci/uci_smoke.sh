#!/usr/bin/env bash
# The built veldaro-engine answers a short UCI session on its standard input and output (the
# input just ends, so the search is not cut short by quit), and its benchmark prints a node count.
set -u
engine="$1"
out=$(printf 'uci\nisready\nposition startpos moves e2e4 e7e5\ngo depth 4\n' |
  timeout 60 "$engine")
for want in 'id name Brivenor' uciok readyok 'info depth 4 ' 'bestmove '; do
  if ! grep -q "$want" <<<"$out"; then
    echo "no '$want' in:"
    echo "$out"
    exit 1
  fi
done
bench=$(timeout 60 "$engine" bench 3) || exit 1
grep -q '^Nodes searched: [0-9]' <<<"$bench" || { echo "$bench"; exit 1; }
