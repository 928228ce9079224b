#!/usr/bin/env bash
# Sets Veldaro up on a Debian 12 machine and runs it:
#   ./veldaro.sh run    installs what is missing, builds, generates the data files, starts the course
#   ./veldaro.sh test   the same set-up, then every test (unit tests, scenarios, the real-window check)
# Both are safe to run again: packages and the build are only redone when something is missing
# or changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build=${VELDARO_BUILD:-build}
packages=(cmake g++ make pkg-config libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev)
[ "$mode" = test ] && packages+=(xvfb xdotool imagemagick x11-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
case "$mode" in
  run)
    cmake --build "$build" -j"$(nproc)" --target veldaro
    exec "$build/veldaro"
    ;;
  test)
    cmake --build "$build" -j"$(nproc)"
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
