#!/usr/bin/env bash
# The text compiler refuses a faulty set of catalogues and names the file, the line, the
# column and the key: a key missing in one language, a key the code does not use, a repeated
# key, a conversion or a reason's placeholder that differs from the English one, a character the
# font has no glyph for. A sound set compiles, its accented letters turned into the font's bytes
# and its placeholders kept, in the order the language puts them.
set -u
compiler=$1 font=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/code"
printf 'int use() { return f(Greet, Count, Who[1], Take); }\n' >"$dir/code/use.cpp"

# run NAME: compiles en.texts and de.texts from $dir; the faults land in $dir/NAME.err.
run() {
    "$compiler" --font "$font" --out "$dir/out" --code "$dir/code" \
        en="$dir/en.texts" de="$dir/de.texts" 2>"$dir/$1.err"
}
en() { printf '%s\n' "$@" >"$dir/en.texts"; }
de() { printf '%s\n' "$@" >"$dir/de.texts"; }
fail=0
take='Take "{P} auf {S} nimmt {q}"'
# expect NAME PATTERN: the compiler fails and says PATTERN.
expect() {
    if run "$1"; then
        echo "$1: accepted"; fail=1
    elif ! grep -qE "$2" "$dir/$1.err"; then
        echo "$1: no line matching '$2' in:"; cat "$dir/$1.err"; fail=1
    fi
}

good_en=('# fit: panel line' 'Greet   "Hello"' 'Count   "Mate in %d moves"' 'Who[0]  "White"' 'Who[1]  "Black"'
         'Take    "{P} on {S} takes {q}"')
en "${good_en[@]}"
de 'Greet "Grüß dich"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' 'Take "Auf {S} nimmt {p} {q}"'
if ! run good; then echo "a sound set was refused:"; cat "$dir/good.err"; fail=1; fi
grep -qF '"Gr\374\337 dich"' "$dir/out/texts/catalogue.cpp" ||
    { echo "the German text is not in ISO 8859-15 bytes"; fail=1; }
grep -qF 'extern const LangText Who[2];' "$dir/out/texts/catalogue.h" ||
    { echo "the table Who is not declared"; fail=1; }
grep -qF '{"Greet", &Greet, "panel line"}' "$dir/out/texts/catalogue.cpp" ||
    { echo "the fit comment is not kept"; fail=1; }
grep -qF '"Auf {S} nimmt {p} {q}"' "$dir/out/texts/catalogue.cpp" ||
    { echo "the placeholders are not kept"; fail=1; }

de 'Greet "Hallo"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect missing "de.texts:2:1: key Count is missing"
de 'Greet "Hallo"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take" 'Extra "x"'
expect not_english "de.texts:6:1: key Extra is not in .*en.texts"
en "${good_en[@]}" 'Unused  "Never drawn"'
de 'Greet "Hallo"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take" 'Unused "Nie"'
expect unknown "en.texts:7:1: key Unused is unknown to the code"
en "${good_en[@]}"
de 'Greet "Hallo"' 'Count "Matt in %d Zügen"' 'Greet "Servus"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect repeated "de.texts:3:1: key Greet repeated \(first on line 1\)"
de 'Greet "Hallo"' 'Count "Matt in %s Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect conversion "de.texts:2:16: key Count: %s where the English text has %d"
de 'Greet "Hallo"' 'Count "Matt in Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect no_conversion "de.texts:2:8: key Count: no conversion where the English text has %d"
de 'Greet "Hallo €"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect no_glyph "de.texts:1:14: key Greet: character U\+20AC has no glyph"
de 'Greet "Hallo → du"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect outside_the_set "de.texts:1:14: key Greet: character U\+2192 has no glyph"
# A placeholder the English text does not have, one it has left out, one no reason knows.
de 'Greet "Hallo"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' 'Take "{P} auf {T} nimmt {q}"'
expect extra_placeholder "de.texts:5:15: key Take: \{T\} that the English text does not have"
de 'Greet "Hallo"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' 'Take "{P} nimmt {q}"'
expect missing_placeholder "de.texts:5:7: key Take: no \{S\} where the English text has one"
de 'Greet "Hallo"' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' 'Take "{P} auf {X} nimmt {q}"'
expect unknown_placeholder "de.texts:5:15: key Take: character U\+007B has no glyph"
de 'Greet Hallo' 'Count "Matt in %d Zügen"' 'Who[0] "Weiß"' 'Who[1] "Schwarz"' "$take"
expect malformed 'de.texts:1:1: expected KEY "TEXT"'
exit $fail
