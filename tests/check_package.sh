#!/bin/sh
# Builds the .deb and the tarball from the build tree, checks what they hold and runs the program
# found inside the .deb; lintian, where it is installed, must find nothing to complain of.
set -eu
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G 'DEB;TGZ' -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/proverb_*.deb)
tgz=$(ls "$work"/out/proverb-*.tar.gz)
fail() { echo "$1"; exit 1; }
# The regular files of a listing, on one line, without the folder the archive unpacks to.
files() { grep -v '/$' | sed 's|^\./||; s|^proverb-[^/]*/||' | sort | tr '\n' ' '; }

[ "$(tar -tzf "$tgz" | files)" = "bin/proverb share/doc/proverb/LICENSE share/man/man6/proverb.6 " ] ||
    fail "$tgz holds: $(tar -tzf "$tgz" | files)"
tar -xzf "$tgz" -C "$work"
cmp "$source/LICENSE" "$work"/proverb-*/share/doc/proverb/LICENSE || fail "$tgz: not the licence"

[ "$(dpkg-deb -f "$deb" Package)" = proverb ] || fail "$deb: wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "$deb: not in section games"

listing=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | files)
[ "$listing" = "usr/games/proverb usr/share/doc/proverb/changelog.gz usr/share/doc/proverb/copyright \
usr/share/man/man6/proverb.6.gz " ] || fail "$deb holds: $listing"
dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/proverb
gzip -dc "$work/root/usr/share/man/man6/proverb.6.gz" | cmp -s - "$source/src/proverb.6" ||
    fail "$deb: the manual page is not the source's"
case $(gzip -dc "$doc/changelog.gz" | head -n 1) in
"proverb ($(dpkg-deb -f "$deb" Version)) "*) ;;
*) fail "$deb: the changelog does not begin with this version" ;;
esac
# The copyright file's licence paragraph, unfolded, is the terms of LICENSE.
sed -n '/^License: Expat$/,$ { /^License:/d; s/^ \.$//; s/^ //; p; }' "$doc/copyright" >"$work/terms"
sed -n '/^Permission/,$p' "$source/LICENSE" | cmp -s - "$work/terms" ||
    fail "$deb: the copyright file does not hold the terms of LICENSE"

# One libc6 clause, at least 2.36 where the loader must understand packed relocations.
depends=$(dpkg-deb -f "$deb" Depends)
libc6=$(printf '%s\n' "$depends" | tr ',' '\n' | sed -n 's/^ *libc6 (>= \([^)]*\))$/\1/p')
[ "$(printf '%s\n' "$depends" | tr ',' '\n' | grep -c '^ *libc6\b')" = 1 ] && [ -n "$libc6" ] ||
    fail "$deb: not one versioned libc6 clause in: $depends"
if readelf -dW "$work/root/usr/games/proverb" | grep -q '(RELR)'; then
    dpkg --compare-versions "$libc6" ge 2.36 || fail "$deb: packed relocations need libc6 2.36: $depends"
fi

out=$("$work/root/usr/games/proverb") || fail "$deb: the packaged program failed"
printf '%s\n' "$out" | tail -n 1 | grep -Eq '\([0-9]+:[0-9]+(-[0-9]+)?\)$' ||
    fail "$deb: no verse in: $out"

if command -v lintian >/dev/null; then
    status=0
    complaints=$(lintian --display-info --pedantic "$deb" 2>"$work/lintian.log") || status=$?
    [ -z "$complaints" ] || fail "$complaints"
    [ "$status" = 0 ] || { cat "$work/lintian.log"; fail "$deb: lintian failed"; }
else
    echo "lintian is not installed: the .deb is not checked with it"
fi
