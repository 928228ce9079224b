#!/usr/bin/env bash
# The installed package: the program starts and reaches the menu (a headless replay on the
# installed data, compared with its golden output), a second run goes on with a lesson where the
# first stopped, veldaro-engine answers uci, --help and
# --version answer, and the desktop files are where the menu and the software centres look.
# Run after `apt-get install ./build-deb/veldaro_*.deb`; the argument is the source tree.
set -u
src=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # away from any build directory, so only the installed data can be found
unset VELDARO_DATA

for f in /usr/bin/veldaro /usr/bin/veldaro-engine /usr/bin/veldaro-replay \
         /usr/share/veldaro/font8.chv /usr/share/veldaro/OPENING.LIB \
         /usr/share/applications/org.veldaro.Veldaro.desktop \
         /usr/share/metainfo/org.veldaro.Veldaro.metainfo.xml \
         /usr/share/man/man6/veldaro.6.gz /usr/share/doc/veldaro/copyright; do
  [ -e "$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128 256; do
  [ -e "/usr/share/icons/hicolor/${size}x${size}/apps/veldaro.png" ] || fail "no ${size}px icon"
done

veldaro --version | grep -qx 'veldaro [0-9.]*' || fail "veldaro --version"
veldaro --help | grep -q -- '--fresh' || fail "veldaro --help"
veldaro --no-such-option >/dev/null 2>"$work/err"; [ $? -eq 2 ] || fail "an unknown option must exit 2"
grep -q -- '--help' "$work/err" || fail "an unknown option must print the help on stderr"

replay=$src/tests/replays/language_to_menu
veldaro-replay "$replay.replay" >"$work/menu.txt" || fail "the installed program did not run to its end"
diff -u "$replay.expected" "$work/menu.txt" || fail "the installed program differs from its golden replay"

"$src/tests/progress_replay.sh" /usr/bin/veldaro-replay >/dev/null 2>&1 ||
  fail "the installed program does not continue a lesson where the last run stopped"

answer=$(printf 'uci\nisready\nquit\n' | timeout 20 veldaro-engine)
grep -qx uciok <<<"$answer" || fail "veldaro-engine did not answer uci"
grep -qx readyok <<<"$answer" || fail "veldaro-engine did not answer isready"
veldaro-engine --help | grep -q bench || fail "veldaro-engine --help"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/org.veldaro.Veldaro.desktop || fail "the menu entry"
fi
echo "ok"
