#!/usr/bin/env bash
# How much CPU the program uses while it waits at a prompt (the language screen, the menu, a
# lesson's pause before its exercises): runs it under Xvfb, cuts the introduction short, lets
# each screen settle and reads the program's CPU time over 10 seconds, with its thread count.
# Usage: tools/bench/idle_cpu.sh [build directory] [directory for a picture of each screen]
set -u
build=${1:-build}
shots=${2:-}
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
  sleep "$3"
  [ -z "$shots" ] || { mkdir -p "$shots"; import -window "$win" "$shots/$2.png" 2>/dev/null; }
  a=$(cpu); sleep 10; b=$(cpu)
  awk -v a="$a" -v b="$b" -v hz="$hz" -v what="$1" -v threads="$(ls /proc/$pid/task | wc -l)" \
    'BEGIN { printf "idle CPU at the %s: %.2f %% of one core, %d threads\n", what, (b - a) / hz / 10 * 100, threads }'
}
# Any key ends the introduction; its fade out and the language screen's fade in take some 3 s.
sleep 2; press "$win" space
measure "language screen" language 6
press "$win" g
measure "menu" menu 3
# Lesson 1 from the menu's first line, past the rotating board and the presentation, to the
# exercises' heading, whose "press any key" blinks while the mouse is polled.
press "$win" Return; sleep 5; press "$win" space; sleep 10; press "$win" ctrl+Right
measure "pause before Lesson 1's exercises" lesson 12
