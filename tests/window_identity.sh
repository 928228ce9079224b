#!/usr/bin/env bash
# The window says whose it is, so a dock matches it to the menu entry: its WM_CLASS is the
# entry's StartupWMClass, and it carries the program's own 64 x 64 icon. A first run (no progress
# file yet) on a display without a sound device says nothing on standard error.
set -u
exe=$1
data=$2
entry=$3
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start
command -v xprop >/dev/null || { echo "missing xprop"; exit 1; }
out=$(mktemp -d)

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || fail "no StartupWMClass in $entry"
cd "$out"
VELDARO_DATA="$data" "$exe" >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared: $(cat stderr.txt)"
xprop -id "$win" WM_CLASS | grep -qx "WM_CLASS(STRING) = \"$class\", \"$class\"" ||
  fail "WM_CLASS is not $class: $(xprop -id "$win" WM_CLASS)"
xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (64 x 64):' || fail "the window has no 64 px icon"
sleep 1
kill -TERM $pid
wait $pid
status=$?
[ $status -eq 143 ] || fail "SIGTERM gave status $status"
[ -s stderr.txt ] && fail "a first run said: $(cat stderr.txt)"
rm -rf "$out"
echo ok
