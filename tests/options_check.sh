#!/usr/bin/env bash
# The command lines of veldaro and veldaro-engine: --help and --version answer on standard
# output with status 0; an unknown option or a missing argument prints the help on standard
# error with status 2. None of these opens a window.
set -u
veldaro=$1 engine=$2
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
  [ -s "$dir/$other" ] && [ "$status" -eq 0 ] && fail "$* also wrote to std$other"
  return 0
}
expect 0 out --fresh "$veldaro" --help
expect 0 out '^veldaro [0-9]*\.[0-9]*\.[0-9]*$' "$veldaro" --version
expect 2 err --fresh "$veldaro" --no-such-option
expect 2 err --fresh "$veldaro" --record
expect 2 err --fresh "$veldaro" extra
expect 0 out bench "$engine" --help
expect 2 err bench "$engine" --no-such-option
echo ok
