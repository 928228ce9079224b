#!/usr/bin/env bash
# veldaro-lessons prints one JSON record a line, every one of the fixed shape, and holds
# Lesson 2a's two series of five.
set -u
out=$("$1") || { echo "veldaro-lessons failed"; exit 1; }
str='"([^"\\]|\\.)*"'
shape="^\{\"lesson\":$str,\"series\":[1-9][0-9]*,\"exercise\":[1-9][0-9]*,\"kind\":\"[a-z]+\",\"fen\":$str,\"answer\":\[($str(,$str)*)?\],\"help\":$str\}$"
bad=$(grep -vE "$shape" <<<"$out")
[ -z "$bad" ] || { echo "records of another shape:"; echo "$bad"; exit 1; }
n=$(grep -c '^{"lesson":"2a",' <<<"$out")
[ "$n" -eq 10 ] || { echo "Lesson 2a has $n records, not 10"; exit 1; }
