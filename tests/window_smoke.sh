#!/usr/bin/env bash
# The real program in a real window: it plays its introduction until a key cuts it short,
# shows its language screen, takes a language from the keyboard, shows the menu, declines and then accepts the quit question, shows the credits and
# ends with status 0. A start without its picture files ends with the file-not-found message and
# the file's name; a start without a display is refused; signals end it; the quit box takes clicks.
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
win=$(find_window) || fail "no window appeared: $(cat stderr.txt)"
sleep 2
capture "$win" intro.png || fail "introduction"
press "$win" space
sleep 6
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
grep -q "font8.chv: missing or unusable; data directories searched: $empty (VELDARO_DATA)" nofont.txt ||
  fail "missing font names no file: $(cat nofont.txt)"
rm -rf "$empty"

# Without a display the program refuses to start rather than run where nobody sees it.
env -u DISPLAY -u WAYLAND_DISPLAY VELDARO_DATA="$data" timeout 10 "$exe" >nodisplay.txt 2>&1
status=$?
[ $status -eq 69 ] || fail "no display: status $status"
grep -q "no display" nodisplay.txt || fail "no display: $(cat nodisplay.txt)"

# A signal ends the program at once from any screen, with 128 + the signal.
for sig in TERM INT HUP; do
  VELDARO_DATA="$data" "$exe" >signal_$sig.txt 2>&1 &
  pid=$!
  win=$(find_window) || fail "no window appeared: $(cat signal_$sig.txt)"
  sleep 1
  press "$win" space
  sleep 1.5
  kill -$sig $pid
  for _ in $(seq 30); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "SIG$sig did not end the program"
  wait $pid
  status=$?
  [ $status -eq $((128 + $(kill -l $sig))) ] || fail "SIG$sig: status $status"
done
pid=

# The quit box answered with the mouse: a click on the no word, then on the yes word.
VELDARO_DATA="$data" "$exe" >mouse.txt 2>&1 &
pid=$!
win=$(find_window) || fail "no window appeared: $(cat mouse.txt)"
sleep 1
press "$win" space
sleep 2
press "$win" g
sleep 2.5
press "$win" End
sleep 1
click_at 125 103
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended on a click on the no word"
press "$win" End
sleep 1
capture "$win" quit_pointer.png || fail "quit box"
click_at 95 103
sleep 1.5
press "$win" space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "a click on the yes word did not quit"
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status after a click on yes"
echo "window smoke test passed"
