#!/bin/sh
# Builds the .deb and the tarball from the build tree, checks what they hold and runs the program
# found inside the .deb.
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
# The regular files of a listing, one line, without the folder the archive unpacks to.
files() { grep -v '/$' | sed 's|^\./||; s|^proverb-[^/]*/||' | sort | tr '\n' ' '; }

[ "$(tar -tzf "$tgz" | files)" = "bin/proverb share/doc/proverb/LICENSE share/man/man6/proverb.6 " ] ||
    fail "$tgz holds: $(tar -tzf "$tgz" | files)"
tar -xzf "$tgz" -C "$work"
cmp "$source/LICENSE" "$work"/proverb-*/share/doc/proverb/LICENSE || fail "$tgz: not the licence"

[ "$(dpkg-deb -f "$deb" Package)" = proverb ] || fail "$deb: wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "$deb: not in section games"
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>= ' || fail "$deb: no computed dependency on libc6"

dpkg-deb -x "$deb" "$work/root"
[ -f "$work/root/usr/share/man/man6/proverb.6" ] || fail "$deb: no manual page"
out=$("$work/root/usr/bin/proverb") || fail "$deb: the packaged program failed"
printf '%s\n' "$out" | tail -n 1 | grep -Eq '\([0-9]+:[0-9]+(-[0-9]+)?\)$' ||
    fail "$deb: no verse in: $out"
