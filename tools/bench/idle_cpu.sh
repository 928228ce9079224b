#!/usr/bin/env bash
# How much CPU the program uses while it waits at a prompt (the language screen, then the
# menu, a lesson's pause): runs it under Xvfb, lets it settle, and reads its CPU time over 10 seconds.
# Usage: tools/bench/idle_cpu.sh [build directory]
set -u
build=${1:-build}
exe=$build/veldaro
. "$(dirname "$0")/../../tests/xvfb_lib.sh"
xvfb_start || exit 1
trap 'kill $pid 2>/dev/null; xvfb_stop' EXIT
VELDARO_DATA="$build/data" "$exe" >/dev/null 2>&1 &
pid=$!
win=$(find_window) || { echo "no window"; exit 1; }
cpu() { awk '{print $14 + $15}' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
measure() {
  sleep 3
  a=$(cpu); sleep 10; b=$(cpu)
  awk -v a="$a" -v b="$b" -v hz="$hz" -v what="$1" \
    'BEGIN { printf "idle CPU at the %s: %.2f %% of one core\n", what, (b - a) / hz / 10 * 100 }'
}
measure "language screen"
press "$win" g
measure "menu"
# Lesson 1 from the menu's first line, past the rotating board and the presentation, to the
# exercises' heading, whose "press any key" blinks while the mouse is polled.
press "$win" Return; sleep 5; press "$win" space; sleep 8; press "$win" ctrl+Right
measure "pause before Lesson 1's exercises"
