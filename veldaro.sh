#!/usr/bin/env bash
# Sets Veldaro up on a Debian 12 machine and runs it:
#   ./veldaro.sh run    installs what is missing, builds, generates the data files, starts the course
#   ./veldaro.sh test   the same set-up, then every test (unit tests, scenarios, the real-window check)
#   ./veldaro.sh web    the course for a web browser, in build-web/ (static files)
#   ./veldaro.sh serve  builds it and serves it on http://127.0.0.1:8080/ for a local try,
#                       each file compressed as the browser accepts it
#   ./veldaro.sh deb    the Debian package, build-deb/veldaro_VERSION_ARCH.deb, checked by lintian
#                       (DEB_BUILD_OPTIONS=nocheck: without the tests and their libraries)
# Both are safe to run again: packages and the build are only redone when something is missing
# or changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build=${VELDARO_BUILD:-build}
# A package built with DEB_BUILD_OPTIONS=nocheck runs no test and needs none of the test
# libraries (the nocheck build profile leaves them out of the build dependencies).
nocheck=""
[ "$mode" = deb ] && [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && nocheck=1
packages=(cmake g++ make pkg-config libsdl2-dev zlib1g-dev)
[ -z "$nocheck" ] && packages+=(libgtest-dev libgmock-dev)
[ "$mode" = test ] && packages+=(xvfb xdotool imagemagick x11-utils openbox pgn-extract)
[ "$mode" = web ] || [ "$mode" = serve ] && packages+=(emscripten binaryen lld python3 brotli)
[ "$mode" = deb ] && packages+=(dpkg-dev debhelper lintian)
[ "$mode" = deb ] && [ -e .git ] && packages+=(git)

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

[ "$mode" = deb ] || [ -f "$build/CMakeCache.txt" ] ||
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
case "$mode" in
  run)
    cmake --build "$build" -j"$(nproc)" --target veldaro
    exec "$build/veldaro"
    ;;
  test)
    cmake --build "$build" -j"$(nproc)"
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  web|serve)
    # The data files and the icon are drawn by the native generator, then preloaded into the
    # page's files.
    cmake --build "$build" -j"$(nproc)" --target veldaro_data veldaro_icons
    export NODE_PATH=/usr/share/nodejs  # the optimiser's JavaScript parser
    [ -f build-web/CMakeCache.txt ] || emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON -DVELDARO_WEB_DATA="$(cd "$build" && pwd)/data"
    cmake --build build-web -j"$(nproc)"
    if [ "$mode" = serve ]; then exec python3 tools/web/serve.py build-web 8080; fi
    ;;
  deb)
    # Built from a clean copy of the sources, so no build directory of ours ends up in it: in a
    # git checkout what git tracks and the new files it does not ignore; in an unpacked source
    # tarball (no .git) every file but the build directories. The package lands in build-deb/.
    version=$(dpkg-parsechangelog -SVersion)
    rm -rf build-deb
    mkdir -p "build-deb/veldaro-$version"
    if [ -e .git ]; then
      git ls-files -co --exclude-standard -z |
        tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "build-deb/veldaro-$version"
    else
      tar --exclude='./build*' --exclude=./debian/build --exclude='./debian/.debhelper' \
        -cf - . | tar -xf - -C "build-deb/veldaro-$version"
    fi
    jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
    options="parallel=$jobs${nocheck:+ nocheck}"
    (cd "build-deb/veldaro-$version" &&
      DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -b -us -uc ${nocheck:+-Pnocheck})
    lintian --fail-on error --info build-deb/veldaro_*.changes
    ls build-deb/veldaro_*.deb
    ;;
  *) echo "usage: $0 run|test|web|serve|deb" >&2; exit 2 ;;
esac
