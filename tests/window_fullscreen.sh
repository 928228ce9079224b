#!/usr/bin/env bash
# Alt+Enter in the real window: the menu goes to full screen whole (the same picture, scaled up
# and centred on the screen, nothing cut off), a click there answers the quit box, and Alt+Enter
# again brings back the window as it was, where a click still lands. First on a bare X server,
# where no window manager answers SDL's full-screen request, then under openbox when it is
# installed. Each step waits for what it needs (see xvfb_lib.sh).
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

geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; echo "$X,$Y ${WIDTH}x$HEIGHT"; }

# Waits until the window's geometry is $1.
wait_geometry() {
  local deadline=$(( SECONDS + WINDOW_WAIT ))
  until [ "$(geometry)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "$2 is $(geometry), not $1"
    sleep 0.2
  done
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

# The picture's place on the whole screen, as full screen shows it (the whole screen of the
# last capture is kept as screen.png).
grab_full() {
  import -window root screen.png 2>/dev/null && convert screen.png -crop "$picture" +repage "$1"
}

# One pass from the menu to the credits; $1 names the pass in the captures.
run() {
  local name=$1 windowed
  VELDARO_DATA="$data" "$exe" >"$name-stdout.txt" 2>"$name-stderr.txt" &
  pid=$!
  win=$(find_window) || fail "$name: no window appeared: $(cat "$name-stderr.txt")"
  wait_drawn "$name-intro.png"
  press "$win" space
  wait_screen language
  press "$win" g
  wait_screen menu
  windowed=$(geometry)
  cp menu.png "$name-window.png"

  press "$win" alt+Return
  wait_geometry "0,0 $screen" "$name: full screen"
  GRAB=grab_full wait_screen menu
  cp menu.png "$name-full.png"
  cp screen.png "$name-full-screen.png"
  # Nothing beyond the picture's place: the screen around it is black.
  max=$(convert "$name-full-screen.png" -fill black -draw "rectangle $corners" -format '%[fx:maxima]' info:)
  [ "$max" = 0 ] || fail "$name: the screen around the picture is not black"

  # The quit box answered "no" by a click on the no word in full screen: the menu is back.
  press "$win" End
  GRAB=grab_full wait_screen quit
  click_at 125 103
  GRAB=grab_full wait_screen menu
  cp menu.png "$name-full-no.png"

  press "$win" alt+Return
  wait_geometry "$windowed" "$name: back from full screen"
  wait_screen menu
  cp menu.png "$name-back.png"

  # A click on the yes word in the window again quits to the credits.
  press "$win" End
  wait_screen quit
  click_at 95 103
  wait_screen credits
  press "$win" space
  wait_exit "$name: a click on the yes word and a key on the credits"
  [ $status -eq 0 ] || fail "$name: exit status $status"
  pid=
}

run bare
if command -v openbox >/dev/null; then
  openbox >openbox.txt 2>&1 &
  wm=$!
  # Up once it names itself on the root window.
  deadline=$(( SECONDS + WINDOW_WAIT ))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || fail "openbox did not start"
    sleep 0.2
  done
  run openbox
  kill $wm
  wait $wm 2>/dev/null
else
  echo "openbox is not installed: full screen checked without a window manager only"
fi
echo "full-screen test passed; pictures in $out"
