#!/usr/bin/env bash
# Progress between runs of the whole program: a run does Lesson 1's first two exercises and
# quits; the next run, from the same progress file, goes on with the third and the score of two.
set -u
replay=$1
here=$(dirname "$0")/progress
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$replay" "$here/two_exercises.replay" --progress "$dir/veldaro/progress" >"$dir/first.txt" \
  || fail "the first run ended with status $?"
grep -qx 'ex11 0 0 2 2 2' "$dir/veldaro/progress" || fail "the file lacks the two exercises"
grep -qx 'Score1 4 0 100' "$dir/veldaro/progress" || fail "the file lacks the score"
left=$(ls "$dir/veldaro" | grep -vx -e progress -e progress.lock)
[ -n "$left" ] && fail "a temporary file was left behind: $left"

"$replay" "$here/come_back.replay" --progress "$dir/veldaro/progress" >"$dir/second.txt" \
  2>"$dir/second.err" || fail "the second run ended with status $?"
[ -s "$dir/second.err" ] && fail "the second run complained: $(cat "$dir/second.err")"
grep -q ' Exer\. 3 of 5$' "$dir/second.txt" || fail "the second run did not go on with exercise 3"
grep -q ' Tot\.4 Perc\.100$' "$dir/second.txt" || fail "the second run lost the score"
echo "ok"
