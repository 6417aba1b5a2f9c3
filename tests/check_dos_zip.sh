#!/bin/sh
# Unpacks the DOS zip and checks its files; makes it twice more to see that it comes out the same.
set -eu
zip_file=$1 com=$2 script=$3
shift 3 # the rest: the -D settings of the script, but for STAGE and ZIP_FILE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$zip_file: $1"; exit 1; }

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip_file")
[ "$(cd "$work/unpacked" && ls | sort | tr '\n' ' ')" = "LICENSE.TXT PROVERB.COM PROVERB.TXT " ] ||
    fail "holds $(ls "$work/unpacked")"
cmp -s "$work/unpacked/PROVERB.COM" "$com" || fail "PROVERB.COM is not the program just built"
for text in PROVERB.TXT LICENSE.TXT; do
    file="$work/unpacked/$text"
    [ "$(grep -c . "$file")" -gt 10 ] || fail "$text is nearly empty"
    lines=$(wc -l <"$file")
    [ "$(grep -c "$(printf '\r')\$" "$file")" = "$lines" ] &&
        [ "$(tr -cd '\r' <"$file" | wc -c)" = "$lines" ] ||
        fail "$text has a line end other than CR LF"
done
grep -q 'proverb\.com' "$work/unpacked/PROVERB.TXT" || fail "the manual page says nothing of DOS"
grep -q 'MIT License' "$work/unpacked/LICENSE.TXT" || fail "LICENSE.TXT is not the licence"

for n in 1 2; do
    SOURCE_DATE_EPOCH=1700000000 cmake "$@" -DSTAGE="$work/stage$n" -DZIP_FILE="$work/$n.zip" \
        -P "$script"
    [ "$n" = 1 ] && sleep 2 # DOS file times count in steps of 2 seconds
done
cmp -s "$work/1.zip" "$work/2.zip" || fail "two makings with SOURCE_DATE_EPOCH set differ"
