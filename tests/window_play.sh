#!/usr/bin/env bash
# A game in the real window: the menu's "13." line, e2-e4 by two clicks on the board, the
# engine's reply, F7 to save, and the quit question. CHESS.SAV then holds the position.
set -u
exe=$1
data=$2
out=${VELDARO_SMOKE_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start

cd "$out"
rm -f CHESS.SAV
VELDARO_DATA="$data" "$exe" >stdout.txt 2>stderr.txt &
pid=$!
win=$(find_window) || fail "no window appeared"
sleep 2
press "$win" space
sleep 6
press "$win" g
sleep 2.5
press "$win" Up      # from the first line up to the last: "13."
sleep 0.5
press "$win" Return
sleep 5.5
capture "$win" play-start.png || fail "the play screen"
click_at 233 153        # e2
sleep 0.7
click_at 233 109        # e4
sleep 0.7
sleep 8              # the engine's reply
capture "$win" play-reply.png || fail "the reply"
press "$win" F7
sleep 2
press "$win" End
sleep 1
press "$win" y
sleep 1.5
press "$win" space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status"
[ -f CHESS.SAV ] || fail "no CHESS.SAV"
head -n 1 CHESS.SAV | grep -qx "WHITE to play" || fail "side to move: $(head -n 1 CHESS.SAV)"
grep -qx "WP E4" CHESS.SAV || fail "no white pawn on e4"
[ "$(wc -l < CHESS.SAV)" -eq 34 ] || fail "$(wc -l < CHESS.SAV) lines"
# The engine replied: some black piece stands off its starting square.
home="BK E8|BQ D8|BR H8|BR A8|BB F8|BB C8|BN G8|BN B8|BP [A-H]7"
[ "$(grep -Evc "^(W|$home)" CHESS.SAV)" -ge 1 ] || fail "no black reply in $(cat CHESS.SAV)"
echo "pictures in $out"
echo "window play test passed"
