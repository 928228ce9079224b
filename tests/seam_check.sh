#!/usr/bin/env bash
# Only platform/ talks to the operating system: the program's modules use no SDL header, no
# std::chrono, and none of the C library's time(), rand() or exit().
set -u
cd "$1" || exit 2
dirs=()
for d in gfx textvga base input board app lessons engine play; do [ -d "$d" ] && dirs+=("$d"); done
[ ${#dirs[@]} -eq 0 ] && exit 0
hits=$(grep -rnE '#include *[<"]SDL|std::chrono|(^|[^A-Za-z0-9_.>])(time|rand|srand|exit)\(' \
  --include='*.cpp' --include='*.h' "${dirs[@]}")
if [ -n "$hits" ]; then
  echo "Operating-system calls outside platform/:"
  echo "$hits"
  exit 1
fi
