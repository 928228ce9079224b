# Shared by the real-window scripts: an Xvfb display of our own and helpers to drive the window.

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
  read -r -t 20 n <"$fifo"
  rm -f "$fifo"
  [ -n "$n" ] || { echo "cannot start Xvfb" >&2; kill $XVFB_PID 2>/dev/null; return 1; }
  export DISPLAY=:$n
}

xvfb_stop() {
  [ -n "${XVFB_PID:-}" ] && kill $XVFB_PID 2>/dev/null
  wait $XVFB_PID 2>/dev/null
  rm -rf "$XDG_DATA_HOME"
}

# The window id of the program under test ($pid), waiting up to 30 s for it; gives up at once
# when the program has ended.
find_window() {
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || return 1
    w=$(xdotool search --pid "$pid" --name '^Veldaro$' 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# Captures the window to a PNG and fails when it shows one flat colour.
capture() {
  import -window "$1" "$2" 2>/dev/null || { echo "cannot capture $2" >&2; return 1; }
  colours=$(convert "$2" -format %k info:)
  if [ "$colours" -le 1 ]; then echo "$2 is one flat colour" >&2; return 1; fi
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

# A click on picture pixel (x, y), once the program has seen the pointer there.
click_at() {
  point_at "$1" "$2"
  sleep 0.3
  xdotool click 1
}

press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
}

# The start of a real-window script: the tools it needs, a display of its own for as long as the
# script runs, and fail, which ends the program under test ($pid) and the script.
window_script_start() {
  for tool in Xvfb xdotool import convert xdpyinfo; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
  done
  xvfb_start || exit 1
  trap xvfb_stop EXIT
}
fail() { echo "FAIL: $*"; [ -n "${pid:-}" ] && kill $pid 2>/dev/null; exit 1; }
