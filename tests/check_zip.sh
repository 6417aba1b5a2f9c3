#!/bin/sh
# Builds the zip from a Windows build tree, checks that it holds the program and the texts with
# CR LF line ends, and runs the program found inside under wine.
set -eu
source=$1
build=$2
version=$3
wine=$4
prefix=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
zip=$work/out/proverb-$version-win64.zip
fail() { echo "$zip: $1"; exit 1; }
[ -f "$zip" ] || fail "not made; the output holds: $(ls "$work/out")"

top=proverb-$version-win64
listing=$(cmake -E tar tf "$zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "$top/LICENSE.txt $top/README.txt $top/proverb.exe " ] || fail "holds: $listing"
(cd "$work" && cmake -E tar xf "$zip")
sed 's/$/\r/' "$source/README.md" | cmp -s - "$work/$top/README.txt" ||
    fail "README.txt is not README.md with CR LF line ends"
sed 's/$/\r/' "$source/LICENSE" | cmp -s - "$work/$top/LICENSE.txt" ||
    fail "LICENSE.txt is not LICENSE with CR LF line ends"

cr=$(printf '\r')
out=$(WINEDEBUG=-all WINEPREFIX="$prefix" "$wine" "$work/$top/proverb.exe") ||
    fail "the program in it failed"
printf '%s\n' "$out" | tail -n 1 | grep -Eq "\\([0-9]+:[0-9]+(-[0-9]+)?\\)$cr\$" ||
    fail "no verse with CR LF in: $out"
