#!/usr/bin/env bash
# One golden replay: runs SCRIPT.replay through veldaro-replay and compares everything it
# prints with SCRIPT.expected beside it. The shots go to replays/NAME/ under the current
# directory, so a failing run leaves the pictures to look at.
# VELDARO_REWRITE_REPLAYS=1 writes the output as the new expected file instead (after an
# intended change; review the diff before committing it).
set -u
replay=$1 script=$2
name=$(basename "$script" .replay)
expected=${script%.replay}.expected
out=replays/$name
mkdir -p "$out"
actual=$("$replay" "$script" --out "$out")
status=$?
printf '%s\n' "$actual" >"$out/output.txt"
if [ "${VELDARO_REWRITE_REPLAYS:-}" = 1 ]; then
    cp "$out/output.txt" "$expected"
    echo "rewrote $expected (status $status)"
    exit 0
fi
if [ ! -f "$expected" ]; then
    echo "no $expected: run with VELDARO_REWRITE_REPLAYS=1 to write it"
    exit 1
fi
if ! diff -u "$expected" "$out/output.txt"; then
    echo "the replay differs from $expected; its shots are in $PWD/$out"
    exit 1
fi
