#!/usr/bin/env bash
# Alt+Enter in the real window: the menu goes to full screen whole (the same picture, scaled up
# and centred on the screen, nothing cut off), a click there answers the quit box, and Alt+Enter
# again brings back the window as it was, where a click still lands. First on a bare X server,
# where no window manager answers SDL's full-screen request, then under openbox when it is
# installed.
set -u
exe=$1
data=$2
out=${VELDARO_SMOKE_OUT:-$(mktemp -d)}
mkdir -p "$out"
. "$(dirname "$0")/xvfb_lib.sh"
window_script_start
cd "$out"

geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; echo "$X,$Y ${WIDTH}x$HEIGHT"; }

# Fails unless the two pictures are the same at 160 x 120 (a pointer drawn elsewhere or the
# resampling of another scale is a small difference, a cropped or shifted picture a large one).
same_picture() {
  local diff
  diff=$(convert "$1" "$2" -resize '160x120!' -metric RMSE -compare -format '%[distortion]' info:)
  echo "$3: difference $diff"
  awk -v d="$diff" 'BEGIN { exit !(d != "" && d < 0.06) }' ||
    fail "$3: $2 is not the picture of $1 (difference ${diff:-unknown})"
}

screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
sw=${screen%x*}
sh=${screen#*x}
# The picture in full screen: 4:3, the largest whole-number scale of 320 x 240, centred.
scale=$(( sw / 320 < sh / 240 ? sw / 320 : sh / 240 ))
left=$(( (sw - 320 * scale) / 2 ))
top=$(( (sh - 240 * scale) / 2 ))
picture=$(( 320 * scale ))x$(( 240 * scale ))+$left+$top
corners="$left,$top $(( left + 320 * scale - 1 )),$(( top + 240 * scale - 1 ))"

# One pass from the menu to the credits; $1 names the pass in the captures.
run() {
  local name=$1 windowed
  VELDARO_DATA="$data" "$exe" >"$name-stdout.txt" 2>"$name-stderr.txt" &
  pid=$!
  win=$(find_window) || fail "$name: no window appeared: $(cat "$name-stderr.txt")"
  sleep 1
  press "$win" space
  sleep 6
  press "$win" g
  sleep 2.5
  windowed=$(geometry)
  capture "$win" "$name-window.png" || fail "$name: the menu"

  press "$win" alt+Return
  sleep 1.5
  [ "$(geometry)" = "0,0 $screen" ] || fail "$name: full screen is $(geometry), not 0,0 $screen"
  import -window root "$name-full-screen.png" || fail "$name: cannot capture the screen"
  convert "$name-full-screen.png" -crop "$picture" +repage "$name-full.png"
  same_picture "$name-window.png" "$name-full.png" "$name: full screen"
  # Nothing beyond the picture's place: the screen around it is black.
  max=$(convert "$name-full-screen.png" -fill black -draw "rectangle $corners" -format '%[fx:maxima]' info:)
  [ "$max" = 0 ] || fail "$name: the screen around the picture is not black"

  # The quit box answered "no" by a click on the no word in full screen: the menu is back.
  press "$win" End
  sleep 1
  click_at 125 103
  sleep 1
  kill -0 $pid 2>/dev/null || fail "$name: the program ended on a click on the no word"
  import -window root "$name-full-no.png"
  convert "$name-full-no.png" -crop "$picture" +repage "$name-full-no.png"
  same_picture "$name-full.png" "$name-full-no.png" "$name: the quit box after the no click"

  press "$win" alt+Return
  sleep 1.5
  [ "$(geometry)" = "$windowed" ] || fail "$name: back from full screen at $(geometry), not $windowed"
  capture "$win" "$name-back.png" || fail "$name: the menu after full screen"
  same_picture "$name-window.png" "$name-back.png" "$name: back from full screen"

  # A click on the yes word in the window again quits to the credits.
  press "$win" End
  sleep 1
  click_at 95 103
  sleep 1
  sleep 1.5
  press "$win" space
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "$name: a click on the yes word did not quit"
  wait $pid
  status=$?
  [ $status -eq 0 ] || fail "$name: exit status $status"
  pid=
}

run bare
if command -v openbox >/dev/null; then
  openbox >openbox.txt 2>&1 &
  wm=$!
  sleep 1.5
  run openbox
  kill $wm
  wait $wm 2>/dev/null
else
  echo "openbox is not installed: full screen checked without a window manager only"
fi
echo "full-screen test passed; pictures in $out"
