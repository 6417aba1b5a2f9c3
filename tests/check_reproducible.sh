#!/bin/sh
# Two builds of the same source in different folders, with SOURCE_DATE_EPOCH set, give the same
# .deb and tarball, and the same files named after them in the build folder, byte for byte.
set -eu
source=$1
compiler=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The date of the changelog's entry, as Debian's builds set it.
export SOURCE_DATE_EPOCH=1797897600
for build in "$work/one" "$work/two/deeper"; do
    {
        cmake -S "$source" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF &&
            cmake --build "$build" -j &&
            cpack --config "$build/CPackConfig.cmake" -G 'DEB;TGZ' -B "$build/out"
    } >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
done

packages=$(cd "$work/one/out" && ls proverb_*.deb proverb-*.tar.gz)
[ "$(echo "$packages" | wc -l)" = 2 ] || { echo "not one .deb and one tarball: $packages"; exit 1; }
for package in $packages; do
    cmp "$work/one/out/$package" "$work/two/deeper/out/$package"
done
for built in "$@"; do
    cmp "$work/one/$built" "$work/two/deeper/$built"
done
