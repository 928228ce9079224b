#!/usr/bin/env bash
# veldaro-replay's own answers: a malformed script is refused with the numbers of its bad lines
# before anything runs (status 64), and a script that ends while the program waits for input
# (here one saved with CRLF line ends) ends the run with status 65 and says so.
set -u
replay=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

printf '# a comment\nkey g\njump 5\n\nclick 400 10\nkey NoSuchKey\nsquare i9\nkey Return\n' >"$dir/bad.replay"
out=$("$replay" "$dir/bad.replay" --out "$dir" 2>"$dir/err")
status=$?
[ $status -eq 64 ] || { echo "malformed script: status $status, not 64"; fail=1; }
[ -z "$out" ] || { echo "malformed script ran: $out"; fail=1; }
for n in 3 5 6 7; do
    grep -q "bad.replay:$n: " "$dir/err" || { echo "line $n not named:"; cat "$dir/err"; fail=1; }
done
if grep -qE "bad.replay:(1|2|4|8): " "$dir/err"; then echo "good lines refused:"; cat "$dir/err"; fail=1; fi

printf 'key Space\r\nwait 3000\r\nkey g\r\nwait 2000\r\nhash\r\n' >"$dir/short.replay"
out=$("$replay" "$dir/short.replay" --out "$dir")
status=$?
[ $status -eq 65 ] || { echo "unfinished script: status $status, not 65"; fail=1; }
grep -q '^hash [0-9a-f]\{16\}$' <<<"$out" || { echo "no hash line: $out"; fail=1; }
grep -q '^end of script: the program still waits for input' <<<"$out" ||
    { echo "no end-of-script message: $out"; fail=1; }
exit $fail
