#!/usr/bin/env bash
# The command lines of veldaro, veldaro-engine and veldaro-replay, which agree: --help and
# --version answer on standard output with status 0; an unknown option or a missing argument
# prints the help on standard error with status 2. None of these opens a window or runs a
# script. veldaro-engine's help names every option of its UCI session.
set -u
veldaro=$1 engine=$2 replay=$3
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# program, arguments..., then: expected status, the stream that holds the help, a word in it
expect() {
  local status=$1 stream=$2 word=$3; shift 3
  "$@" >"$dir/out" 2>"$dir/err"
  local got=$?
  [ $got -eq "$status" ] || fail "$* ended with $got, not $status"
  grep -q -- "$word" "$dir/$stream" || fail "$* did not print '$word' on std$stream"
  local other=out; [ "$stream" = out ] && other=err
  [ -s "$dir/$other" ] && fail "$* also wrote to std$other"
  return 0
}
for tool in "$veldaro" "$engine" "$replay"; do
  name=$(basename "$tool")
  expect 0 out "^Usage: $name" "$tool" --help
  expect 0 out "^$name [0-9]*\.[0-9]*\.[0-9]*\$" "$tool" --version
  expect 2 err "^Usage: $name" "$tool" --no-such-option
done
expect 2 err --fresh "$veldaro" --record
expect 2 err --fresh "$veldaro" extra
for option in Level Strength UCI_LimitStrength UCI_Elo bench; do
  expect 0 out "^  $option " "$engine" --help
done
expect 2 err bench "$engine" bench 0
expect 2 err bench "$engine" something
expect 2 err --progress "$replay" some.replay --out
expect 2 err --progress "$replay"
echo ok
