# Shared by the real-window scripts: an Xvfb display of our own and helpers to drive the window.

# Every wait for the program is for what it shows or does, never for a fixed time: a busy or
# small machine only makes it longer. Each wait gives up after WINDOW_WAIT seconds.
WINDOW_WAIT=${WINDOW_WAIT:-90}

# The program under test keeps its progress in a directory of its own, never the learner's.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
# Xvfb picks a free display number itself and writes it to the pipe (-displayfd), so two scripts
# started at once never share, or kill, one server; -noreset keeps it up between the programs
# a script starts (a reset as the last client leaves refuses the next one for a moment).
xvfb_start() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local n
  read -r -t "$WINDOW_WAIT" n <"$fifo"
  rm -f "$fifo"
  [ -n "$n" ] || { echo "cannot start Xvfb" >&2; kill $XVFB_PID 2>/dev/null; return 1; }
  export DISPLAY=:$n
}

xvfb_stop() {
  [ -n "${XVFB_PID:-}" ] && kill $XVFB_PID 2>/dev/null
  wait $XVFB_PID 2>/dev/null
  rm -rf "$XDG_DATA_HOME"
}

# The window id of the program under test ($pid); gives up at once when the program has ended.
find_window() {
  local deadline=$(( SECONDS + WINDOW_WAIT )) w
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    w=$(xdotool search --pid "$pid" --name '^Veldaro$' 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for the program under test ($pid) to end and sets status to its exit status.
wait_exit() {
  local deadline=$(( SECONDS + WINDOW_WAIT ))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$1: the program did not end"
    sleep 0.1
  done
  wait "$pid"
  status=$?
}

# How every script reaches the menu: the introduction cut short and English chosen, with the
# language screen and the menu as pictures to wait for.
to_menu="key Space
wait 8000
shot language
key g
wait 4000
shot menu"
# And how a script ends: End, the quit box answered yes, the credits closed by a key.
to_credits="key End
wait 2000
shot quit
key y
wait 3000
shot credits
key Space"

# The pictures a script waits for, drawn by the headless backend: the replay script $1 (its
# "shot NAME" lines) run by veldaro-replay ($replay) into the directory refs.
draw_references() {
  mkdir -p refs
  printf '%s\n' "$1" >refs/script.replay
  (cd refs && VELDARO_DATA="$data" "$replay" script.replay --out . >replay.txt 2>&1) ||
    fail "the reference pictures: $(tail -n 1 refs/replay.txt)"
}

# The difference (0 same .. 1) between a capture of the window, $1, and a picture of the
# program, $2 (320 x 200): the picture scaled to the capture's size pixel by pixel, as the
# window scales it, both cut to the rectangle $3 (WxH+X+Y in picture pixels) when given, and
# then halved, so that the window's rounding of rows evens out.
difference() {
  local size w h cut=() rw rh rx ry
  size=$(identify -format '%w %h' "$1" 2>/dev/null) || return 1
  read -r w h <<<"$size"
  if [ -n "${3:-}" ]; then
    IFS='x+' read -r rw rh rx ry <<<"$3"
    cut=(-crop "$(( rw * w / 320 ))x$(( rh * h / 200 ))+$(( rx * w / 320 ))+$(( ry * h / 200 ))" +repage)
  fi
  convert \( "$1" "${cut[@]}" \) \( "$2" -sample "${w}x${h}!" "${cut[@]}" \) -resize 50% \
    -metric RMSE -compare -format '%[distortion]' info: 2>/dev/null
}

# The program's picture as the window $win shows it, to the file $1. A script that shows the
# picture elsewhere (full screen) sets GRAB to a function of its own.
grab_window() { import -window "$win" "$1" 2>/dev/null; }

# Waits until the program shows the picture refs/$1.png (in the rectangle $2 when given) and
# holds it still, saving the capture as $1.png: the pointer and a blinking prompt are a small
# difference, another screen a large one, and a fade not yet over changes the picture between
# two captures.
wait_screen() {
  local deadline=$(( SECONDS + WINDOW_WAIT )) diff= matched=0
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing $1"
    if "${GRAB:-grab_window}" "$1.new.png"; then
      diff=$(difference "$1.new.png" "refs/$1.png" "${2:-}")
      if awk -v d="$diff" 'BEGIN { exit !(d != "" && d < 0.06) }'; then
        if [ $matched = 1 ] && [ "$(convert "$1.png" "$1.new.png" -metric RMSE -compare \
             -format '%[distortion]' info: 2>/dev/null)" = 0 ]; then
          rm -f "$1.new.png"
          return 0
        fi
        matched=1
      else
        matched=0
      fi
      mv "$1.new.png" "$1.png"
    fi
    sleep 0.2
  done
  fail "the window did not show $1 within $WINDOW_WAIT s (difference ${diff:-unknown}, see $1.png)"
}

# The pointer on picture pixel (x, y) of the window $win, in the middle of the pixel's cell: the
# backend shows the picture at the largest whole-number scale of 320 x 240 that fits, centred,
# each of its 200 rows 1.2 pixels high.
point_at() {
  local WINDOW X Y WIDTH HEIGHT SCREEN scale
  eval "$(xdotool getwindowgeometry --shell "$win")"
  scale=$(( WIDTH / 320 < HEIGHT / 240 ? WIDTH / 320 : HEIGHT / 240 ))
  xdotool mousemove --window "$win" $(( (WIDTH - 320 * scale) / 2 + $1 * scale + scale / 2 )) \
    $(( (HEIGHT - 240 * scale) / 2 + ($2 * 240 * scale + 120 * scale) / 200 ))
}

# A click on picture pixel (x, y): the press carries the pointer's place with it.
click_at() {
  point_at "$1" "$2"
  xdotool click 1
}

press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
}

# The start of a real-window script: the tools it needs, a display of its own for as long as the
# script runs, and fail, which ends the program under test ($pid) and the script.
window_script_start() {
  for tool in Xvfb xdotool import convert identify xdpyinfo; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
  done
  xvfb_start || exit 1
  trap xvfb_stop EXIT
}
fail() { echo "FAIL: $*"; [ -n "${pid:-}" ] && kill $pid 2>/dev/null; exit 1; }
