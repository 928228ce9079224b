#!/usr/bin/env bash
# The real program in a real window: it plays its introduction until a key cuts it short,
# shows its language screen, takes a language from the keyboard, shows the menu, declines and then accepts the quit question, shows the credits and
# ends with status 0. A start without its picture files ends with the file-not-found message.
set -u
exe=$1
data=$2
out=${VELDARO_SMOKE_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start

cd "$out"
VELDARO_DATA="$data" "$exe" >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared"
sleep 2
capture "$win" intro.png || fail "introduction"
press "$win" space
sleep 2
capture "$win" language.png || fail "language screen"
press "$win" g
sleep 2.5
capture "$win" menu.png || fail "menu"
press "$win" End
sleep 1
capture "$win" quit.png || fail "quit box"
press "$win" n
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended on 'no'"
press "$win" End
sleep 1
press "$win" y
sleep 1.5
capture "$win" credits.png || fail "credits"
press "$win" space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status after the credits"
echo "pictures in $out"

# Without its picture files.
empty=$(mktemp -d)
cp "$data/font8.chv" "$empty/"
VELDARO_DATA="$empty" "$exe" >missing.txt 2>&1
status=$?
# The introduction's first picture is the first file the program loads.
grep -q "File not found -2" missing.txt || fail "missing pictures: $(cat missing.txt)"
[ $status -eq 254 ] || fail "missing pictures: status $status"
# Without its font.
rm "$empty/font8.chv"
cp -r "$data/spr" "$empty/"
VELDARO_DATA="$empty" "$exe" >nofont.txt 2>&1
status=$?
grep -q "File not found 2" nofont.txt || fail "missing font: $(cat nofont.txt)"
[ $status -eq 2 ] || fail "missing font: status $status"
rm -rf "$empty"
echo "window smoke test passed"
