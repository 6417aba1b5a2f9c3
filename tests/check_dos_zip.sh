#!/bin/sh
# Unpacks the DOS zip and checks that it holds the program just built, and its manual page and the
# licence as texts with CR LF line ends.
set -eu
source=$1 zip_file=$2 com=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$zip_file: $1"; exit 1; }

(cd "$work" && cmake -E tar xf "$zip_file")
[ "$(cd "$work" && ls | sort | tr '\n' ' ')" = "LICENSE.TXT PROVERB.COM PROVERB.TXT " ] ||
    fail "holds $(ls "$work")"
cmp -s "$work/PROVERB.COM" "$com" || fail "PROVERB.COM is not the program just built"
sed 's/$/\r/' "$source/LICENSE" | cmp -s - "$work/LICENSE.TXT" ||
    fail "LICENSE.TXT is not LICENSE with CR LF line ends"

manual=$work/PROVERB.TXT
lines=$(wc -l <"$manual")
[ "$(grep -c . "$manual")" -gt 10 ] || fail "PROVERB.TXT is nearly empty"
[ "$(grep -c "$(printf '\r')\$" "$manual")" = "$lines" ] &&
    [ "$(tr -cd '\r' <"$manual" | wc -c)" = "$lines" ] ||
    fail "PROVERB.TXT has a line end other than CR LF"
grep -q 'proverb\.com' "$manual" || fail "the manual page says nothing of DOS"
