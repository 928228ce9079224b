#!/usr/bin/env bash
# Free play's game between runs of the whole program: a run plays two moves in Lesson 13 and
# quits; the next run, from the same progress file, enters Lesson 13 and shows the same move
# list, and the game is still kept when it quits. A third run, from a file whose move list was
# spoilt, says so in one line and starts a new game.
set -u
replay=$1
here=$(dirname "$0")/freeplay
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
file=$dir/veldaro/progress
# The move list as last written on the panel: number, the learner's move, the engine's.
movelist() { grep -E '^(9|34|69) (114|122) 102 ' "$1" | tail -6; }

"$replay" "$here/two_moves.replay" --out "$dir" --progress "$file" >"$dir/first.txt" 2>/dev/null \
  || fail "the first run ended with status $?"
game=$(grep '^FreePlay ' "$file") || fail "the file keeps no game"
grep -Eq '^FreePlay 0 0 4 [0-9]+ 0 [0-9]+ [0-9]+ initial e2e4 [a-h][1-8][a-h][1-8] d2d4 [a-h][1-8][a-h][1-8]$' <<<"$game" \
  || fail "the file keeps another game: $game"
[ -e "$file.tmp" ] && fail "the temporary file was left behind"
[ "$(movelist "$dir/first.txt" | wc -l)" = 6 ] || fail "the first run shows no move list"

"$replay" "$here/come_back.replay" --out "$dir" --progress "$file" >"$dir/second.txt" \
  2>"$dir/second.err" || fail "the second run ended with status $?"
[ -s "$dir/second.err" ] && fail "the second run complained: $(cat "$dir/second.err")"
[ "$(movelist "$dir/second.txt")" = "$(movelist "$dir/first.txt")" ] ||
  fail "the second run shows another move list: $(movelist "$dir/second.txt")"
again=$(grep '^FreePlay ' "$file") || fail "the second run dropped the game"
[ "${again#* * * * * * * * }" = "${game#* * * * * * * * }" ] || fail "the second run kept another game: $again"

sed -i 's/ d2d4 / d2d5 /' "$file"
"$replay" "$here/come_back.replay" --out "$dir" --progress "$file" >"$dir/third.txt" \
  2>"$dir/third.err" || fail "the third run ended with status $?"
[ "$(wc -l <"$dir/third.err")" = 1 ] && grep -q "d2d5" "$dir/third.err" ||
  fail "the third run said: $(cat "$dir/third.err")"
movelist "$dir/third.txt" | grep -q 'E2E4' && fail "the third run resumed the spoilt game"
grep -q '^FreePlay 0 0 0 [0-9]* 0 [0-9]* [0-9]* initial$' "$file" || fail "the third run kept: $(grep FreePlay "$file")"
echo "ok"
