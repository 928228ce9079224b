#!/usr/bin/env bash
# A session in the real window, recorded with --record, played again by veldaro-replay: the
# learner cuts the introduction, picks English, opens Lesson 2a, places rooks with the mouse
# and a wrong square, asks to quit and declines, goes back to the menu with Alt+M, quits, and
# marks the screen (F12) on the credits. The mark's hash in the window must be the hash the
# replay prints at that line, and both runs end with status 0. (The mark is taken on the
# credits: that screen holds still, where the lessons, the menu and the quit box draw and take
# off the pointer in every poll.) Each step waits for the screen it needs (see xvfb_lib.sh).
set -u
exe=$1 replay=$2 data=$3
out=${VELDARO_RECORD_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start

cd "$out"
draw_references "$to_menu
key Down
wait 1000
shot menu2a
key Return
wait 6000
shot title
ctrl Right
wait 3000
shot instruction
key Space
wait 3000
shot exercise
square a1
wait 2000
shot a1
square e4
wait 3500
shot e4
square h1
wait 2000
shot h1
key End
wait 2000
shot quit
key n
wait 2000
alt m
wait 4000
key End
wait 2000
shot quit-menu
key y
wait 3000
shot credits
key Space"
# What each click changes: the rook on a1, "Try again" on the panel, the rook on h1; and the
# quit box over the lesson.
panel=94x105+9+82
box=160x80+80+60

VELDARO_DATA="$data" "$exe" --record session.replay >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared"
# A click with the pointer's hot spot (4 pixels right of and below the driver's position) on
# the centre of a lesson board square: x 134 + 22 * file + 11, y 164 - 22 * rank + 11; then
# the picture it brings, in the square ($2 "square") or on the panel ($2 "panel").
square() {
  local file=$(( $(printf '%d' "'${1:0:1}") - 97 )) rank=$(( ${1:1:1} - 1 ))
  click_at $(( 141 + 22 * file )) $(( 171 - 22 * rank ))
  if [ "$2" = square ]; then
    wait_screen "$1" 22x22+$(( 134 + 22 * file ))+$(( 164 - 22 * rank ))
  else
    wait_screen "$1" $panel
  fi
}

wait_drawn intro.png
press "$win" space
wait_screen language
press "$win" g
wait_screen menu
press "$win" Down
wait_screen menu2a
press "$win" Return
wait_screen title
press "$win" ctrl+Right
wait_screen instruction
press "$win" space
wait_screen exercise
square a1 square
square e4 panel
square h1 square
press "$win" End
wait_screen quit $box
press "$win" n
wait_screen h1 $panel
press "$win" alt+m
wait_screen menu2a
point_at 200 150
press "$win" End
wait_screen quit-menu
press "$win" y
wait_screen credits
press "$win" F12
# The mark is in the recording once the program has taken the key.
deadline=$(( SECONDS + WINDOW_WAIT ))
until grep -q '^# mark ' session.replay 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "F12 left no mark in the recording"
  sleep 0.2
done
press "$win" space
wait_exit "the credits"
[ $status -eq 0 ] || fail "the window ended with status $status"

shown=$(sed -n 's/^# mark [0-9]*: the window showed hash \([0-9a-f]*\)$/\1/p' session.replay)
[ -n "$shown" ] && [ "$(wc -l <<<"$shown")" -eq 1 ] || fail "the recording holds $(grep -c . <<<"$shown") marks, not 1"
VELDARO_DATA="$data" "$replay" session.replay --out shots >replayed.txt
status=$?
[ $status -eq 0 ] || fail "the replay ended with status $status: $(tail -n 1 replayed.txt)"
replayed=$(sed -n 's/^hash //p' replayed.txt)
[ "$shown" = "$replayed" ] || fail "the window showed
$shown
and the replay
$replayed
(session in $out)"
echo "recorded session replayed to the same screens; files in $out"
