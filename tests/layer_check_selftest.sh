#!/usr/bin/env bash
# The include check itself: a tree that keeps the order passes, and each kind of wrong include
# (a module reaching above itself, the engine reaching into the program, a module other than
# the rules service and play using the engine) fails and is named.
set -u
check=$(dirname "$0")/layer_check.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() { mkdir -p "$tree/$(dirname "$1")"; printf '#include "%s"\n' "$2" >"$tree/$1"; }
put gfx/gfx.h platform/platform.h
put input/input.cpp base/exit.h
put app/app.cpp board/board.h
put play/playhin.cpp engine/search.h
put play/talk.cpp lessons/lutil.h
put rules/rules.cpp engine/movgen.h
put lessons/lutil.cpp rules/reasons.h
put engine/timelib.cpp platform/platform.h
put engine/iochess.h texts/catalogue.h
put board/board.cpp "cstdint/not-a-module.h"
if ! out=$("$check" "$tree"); then
    echo "a tree in order was refused:"; echo "$out"; exit 1
fi

fail=0
for wrong in "input/pick.cpp board/board.h" "gfx/picture.cpp app/app.h" \
             "engine/search.cpp board/board.h" "lessons/l12.cpp engine/board.h" \
             "rules/rules.cpp lessons/lutil.h"; do
    set -- $wrong
    put "$1" "$2"
    if out=$("$check" "$tree"); then
        echo "not refused: $1 including $2"; fail=1
    elif ! grep -q "^$1:1: " <<<"$out"; then
        echo "refused without naming $1:"; echo "$out"; fail=1
    fi
    rm "$tree/$1"
done
exit $fail
