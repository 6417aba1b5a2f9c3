#!/bin/sh
# Two checkouts of the same source in different folders give the same packages byte for byte.
# Each is built in a folder inside it, as the README has it, with SOURCE_DATE_EPOCH set; the same
# are the .deb, the tarball, the source tarball, the Windows zip where a Windows toolchain is
# given, and the files named after them in the build folder. The source tarball holds the source
# files and no others.
set -eu
source=$1
compiler=$2
windows_toolchain=$3 # relative to the source, or empty
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# The source files: in a checkout those git tracks; elsewhere, as in an unpacked source tarball,
# every file but those of a build folder, one that holds a CMakeCache.txt.
if [ -e "$source/.git" ]; then
    git -C "$source" -c core.quotePath=false ls-files >"$work/files"
else
    (cd "$source" && find . -exec test -e {}/CMakeCache.txt \; -prune -o -type f -print) |
        sed 's|^\./||' >"$work/files"
fi

# The date of the changelog's entry, as Debian's builds set it.
export SOURCE_DATE_EPOCH=1797897600
for checkout in "$work/one" "$work/two/deeper"; do
    mkdir -p "$checkout"
    (cd "$source" && tar -cf - -T "$work/files") | tar -xf - -C "$checkout"
    # A checkout holds what git does not track too: its history, and here an editor's backup.
    if [ -e "$source/.git" ]; then
        git -C "$checkout" init -q && git -C "$checkout" add --force .
        touch "$checkout/README.md~"
    fi
    build=$checkout/build
    {
        cmake -S "$checkout" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF &&
            cmake --build "$build" -j &&
            cpack --config "$build/CPackConfig.cmake" -G 'DEB;TGZ' -B "$build/out" &&
            cpack --config "$build/CPackSourceConfig.cmake" -B "$build/out"
    } >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
    if [ -n "$windows_toolchain" ]; then
        {
            cmake -S "$checkout" -B "$checkout/build-windows" \
                -DCMAKE_TOOLCHAIN_FILE="$checkout/$windows_toolchain" &&
                cmake --build "$checkout/build-windows" -j &&
                cpack --config "$checkout/build-windows/CPackConfig.cmake" -G ZIP -B "$build/out"
        } >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
    fi
done

one=$work/one/build
two=$work/two/deeper/build
cd "$one/out"
for package in proverb_*.deb proverb-*-Linux.tar.gz proverb-*[0-9].tar.gz \
    ${windows_toolchain:+proverb-*-win64.zip}; do
    [ -f "$package" ] || fail "not made: $package; made: $(ls)"
    cmp "$package" "$two/out/$package"
done
for built in "$@"; do
    cmp "$one/$built" "$two/$built"
done

tarball=$(ls proverb-*[0-9].tar.gz)
top=${tarball%.tar.gz}
tar -tzf "$tarball" | grep -v '/$' | sed "s|^$top/||" | LC_ALL=C sort >"$work/packed"
LC_ALL=C sort "$work/files" | diff - "$work/packed" >"$work/difference" ||
    fail "$tarball does not hold the source files under $top/: $(cat "$work/difference")"
