#!/usr/bin/env bash
# What the program says on standard error, once, at start-up (on SDL's invisible dummy driver):
# no place for the progress (HOME unset, no absolute XDG_DATA_HOME), the progress file held by a
# copy already running, and --record to a full disk.
set -u
veldaro=$1
export SDL_VIDEODRIVER=dummy
dir=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$dir" || exit 1

# A run of a few seconds: its standard error in $dir/$1.err.
briefly() {
  local name=$1; shift
  timeout 3 "$@" 2>"$dir/$name.err" >/dev/null
}
said_once() {
  local n
  n=$(grep -c -- "$2" "$dir/$1.err")
  [ "$n" -eq 1 ] || fail "$1: '$2' said $n times: $(cat "$dir/$1.err")"
}

briefly nohome env -u HOME XDG_DATA_HOME=relative "$veldaro"
said_once nohome 'neither HOME nor an absolute XDG_DATA_HOME is set, progress not kept'

export XDG_DATA_HOME=$dir/data
"$veldaro" 2>"$dir/first.err" >/dev/null &
first=$!
for _ in $(seq 50); do [ -e "$XDG_DATA_HOME/veldaro/progress.lock" ] && break; sleep 0.1; done
briefly second "$veldaro"
said_once second "progress is in use by another copy of Veldaro, progress not kept"
kill "$first"
wait "$first" 2>/dev/null
first=
grep -q "in use" "$dir/first.err" && fail "the first copy complained: $(cat "$dir/first.err")"

"$veldaro" --record /dev/full 2>"$dir/full.err" >/dev/null
status=$?
[ $status -eq 2 ] || fail "--record /dev/full ended with $status"
said_once full 'cannot write /dev/full (No space left on device)'
echo ok
