#!/bin/sh
# Builds the .deb from the build tree, unpacks it and runs the program found inside.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/proverb_*.deb)
fail() { echo "$deb: $1"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = proverb ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>= ' || fail "no computed dependency on libc6"

dpkg-deb -x "$deb" "$work/root"
[ -f "$work/root/usr/share/man/man6/proverb.6" ] || fail "no manual page"
out=$("$work/root/usr/bin/proverb") || fail "the packaged program failed"
printf '%s\n' "$out" | tail -n 1 | grep -Eq '\([0-9]+:[0-9]+(-[0-9]+)?\)$' || fail "no verse in: $out"
