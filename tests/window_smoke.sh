#!/usr/bin/env bash
# The real program in a real window: it plays its introduction until a key cuts it short,
# shows its language screen, takes a language from the keyboard, shows the menu, declines and
# then accepts the quit question, shows the credits and ends with status 0. A start without its
# picture files ends with the file-not-found message and the file's name; a start without a
# display is refused; signals end it; the quit box takes clicks. Each key waits for the screen
# that takes it (see xvfb_lib.sh).
set -u
exe=$1
replay=$2
data=$3
out=${VELDARO_SMOKE_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start

cd "$out"
draw_references "$to_menu
$to_credits"

VELDARO_DATA="$data" "$exe" >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared: $(cat stderr.txt)"
wait_drawn intro.png
press "$win" space
wait_screen language
press "$win" g
wait_screen menu
press "$win" End
wait_screen quit
press "$win" n
wait_screen menu
press "$win" End
wait_screen quit
press "$win" y
wait_screen credits
press "$win" space
wait_exit "the credits"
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
env -u DISPLAY -u WAYLAND_DISPLAY VELDARO_DATA="$data" timeout "$WINDOW_WAIT" "$exe" >nodisplay.txt 2>&1
status=$?
[ $status -eq 69 ] || fail "no display: status $status"
grep -q "no display" nodisplay.txt || fail "no display: $(cat nodisplay.txt)"

# A signal ends the program at once from any screen, with 128 + the signal.
for sig in TERM INT HUP; do
  VELDARO_DATA="$data" "$exe" >signal_$sig.txt 2>&1 &
  pid=$!
  win=$(find_window) || fail "no window appeared: $(cat signal_$sig.txt)"
  wait_drawn intro.png
  press "$win" space
  wait_screen language
  kill -$sig $pid
  wait_exit "SIG$sig"
  [ $status -eq $((128 + $(kill -l $sig))) ] || fail "SIG$sig: status $status"
done
pid=

# The quit box answered with the mouse: a click on the no word, then on the yes word.
VELDARO_DATA="$data" "$exe" >mouse.txt 2>&1 &
pid=$!
win=$(find_window) || fail "no window appeared: $(cat mouse.txt)"
wait_drawn intro.png
press "$win" space
wait_screen language
press "$win" g
wait_screen menu
press "$win" End
wait_screen quit
click_at 125 103
wait_screen menu
press "$win" End
wait_screen quit
cp quit.png quit_pointer.png
click_at 95 103
wait_screen credits
press "$win" space
wait_exit "a click on the yes word and a key on the credits"
[ $status -eq 0 ] || fail "exit status $status after a click on yes"
echo "window smoke test passed"
