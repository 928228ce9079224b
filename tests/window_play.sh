#!/usr/bin/env bash
# A game in the real window: the menu's "13." line, e2-e4 by two clicks on the board, the
# engine's reply, F7 to save, and the quit question. CHESS.SAV then holds the position. Each
# step waits for what it needs (see xvfb_lib.sh).
set -u
exe=$1
replay=$2
data=$3
out=${VELDARO_SMOKE_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start

cd "$out"
rm -f CHESS.SAV
draw_references "$to_menu
key Up
wait 1000
shot menu13
key Return
wait 6000
shot play-start
square e2
wait 300
square e4
wait 10000
shot play-reply
$to_credits"
# The engine's reply may differ from the headless one: the panel says enough. Line 6 lists
# e2-e4 once the learner's move is in; lines 8 to 10 say "White moves" and "It's your move"
# again once the reply is made.
cp refs/play-reply.png refs/play-move.png
moved=58x9+9+121
replied=94x26+9+137
# The quit box alone (it covers the middle of the board, where the reply may be).
box=160x80+80+60

VELDARO_DATA="$data" "$exe" >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared"
wait_drawn intro.png
press "$win" space
wait_screen language
press "$win" g
wait_screen menu
press "$win" Up      # from the first line up to the last: "13."
wait_screen menu13
press "$win" Return
wait_screen play-start
click_at 233 153     # e2
click_at 233 109     # e4
wait_screen play-move $moved
wait_screen play-reply $replied
press "$win" F7
# Saved once the file holds the whole position.
deadline=$(( SECONDS + WINDOW_WAIT ))
until [ -f CHESS.SAV ] && [ "$(wc -l < CHESS.SAV)" -eq 34 ]; do
  [ $SECONDS -lt $deadline ] || fail "no CHESS.SAV of 34 lines after F7"
  sleep 0.2
done
press "$win" End
wait_screen quit $box
press "$win" y
wait_screen credits
press "$win" space
wait_exit "the credits"
[ $status -eq 0 ] || fail "exit status $status"
head -n 1 CHESS.SAV | grep -qx "WHITE to play" || fail "side to move: $(head -n 1 CHESS.SAV)"
grep -qx "WP E4" CHESS.SAV || fail "no white pawn on e4"
[ "$(wc -l < CHESS.SAV)" -eq 34 ] || fail "$(wc -l < CHESS.SAV) lines"
# The engine replied: some black piece stands off its starting square.
home="BK E8|BQ D8|BR H8|BR A8|BB F8|BB C8|BN G8|BN B8|BP [A-H]7"
[ "$(grep -Evc "^(W|$home)" CHESS.SAV)" -ge 1 ] || fail "no black reply in $(cat CHESS.SAV)"
echo "pictures in $out"
echo "window play test passed"
