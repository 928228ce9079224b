#!/usr/bin/env bash
# A session in the real window, recorded with --record, played again by veldaro-replay: the
# learner cuts the introduction, picks English, opens Lesson 2a, places rooks with the mouse
# and a wrong square, asks to quit and declines, goes back to the menu with Alt+M, quits, and
# marks the screen (F12) on the credits. The mark's hash in the window must be the hash the
# replay prints at that line, and both runs end with status 0. (The mark is taken on the
# credits: that screen holds still, where the lessons, the menu and the quit box draw and take
# off the pointer in every poll.)
set -u
exe=$1 replay=$2 data=$3
out=${VELDARO_RECORD_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start

cd "$out"
VELDARO_DATA="$data" "$exe" --record session.replay >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared"
# A click with the pointer's hot spot (4 pixels right of and below the driver's position) on
# the centre of a lesson board square: x 134 + 22 * file + 11, y 164 - 22 * rank + 11.
square() {
  local file=$(( $(printf '%d' "'${1:0:1}") - 97 )) rank=$(( ${1:1:1} - 1 ))
  click_at $(( 141 + 22 * file )) $(( 171 - 22 * rank ))
  sleep 1.8
}

sleep 2
press "$win" space
sleep 6
press "$win" g
sleep 2.5
press "$win" Down
sleep 0.5
press "$win" Return
sleep 5
press "$win" ctrl+Right
sleep 2
press "$win" space
sleep 2
square a1
square e4
sleep 1.5
square h1
press "$win" End
sleep 1
press "$win" n
sleep 1
press "$win" alt+m
sleep 2.5
point_at 200 150
sleep 1
press "$win" End
sleep 1
press "$win" y
sleep 1.5
press "$win" F12
sleep 0.5
press "$win" space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid
status=$?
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
