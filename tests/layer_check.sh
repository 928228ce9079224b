#!/usr/bin/env bash
# The modules depend in one direction: each includes only itself and the modules below it,
#   texts, platform, gfx, textvga, base, input, board, app, rules, lessons, play,
# and the engine stands beside them: it includes only itself, texts (the text table both read)
# and platform, and only the rules service and play include it. Tools and tests sit above
# everything and are not checked.
set -u
cd "$1" || exit 2
order=(texts platform gfx textvga base input board app rules lessons play)
declare -A level
for i in "${!order[@]}"; do level[${order[$i]}]=$i; done

# May module $1 include module $2?
allowed() {
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    if [ "$from" = engine ]; then [ "$to" = platform ] || [ "$to" = texts ]; return; fi
    if [ "$to" = engine ]; then [ "$from" = rules ] || [ "$from" = play ]; return; fi
    [ -n "${level[$to]+x}" ] || return 0  # not a module of the program (a system header)
    [ "${level[$to]}" -lt "${level[$from]}" ]
}

bad=""
for from in "${order[@]}" engine; do
    [ -d "$from" ] || continue
    while IFS=: read -r file line text; do
        to=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([A-Za-z0-9_]+)\/.*/\1/p' <<<"$text")
        [ -n "$to" ] || continue
        allowed "$from" "$to" || bad+="$file:$line: $from includes $to:$text"$'\n'
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.cpp' --include='*.h' "$from")
done
if [ -n "$bad" ]; then
    echo "Includes that point upwards (order: ${order[*]}; engine beside, used by rules and play):"
    printf '%s' "$bad"
    exit 1
fi
