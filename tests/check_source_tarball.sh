#!/bin/sh
# The source tarball, unpacked where there is no git, builds, runs and passes the tests.
# There the README's commands run all tests but the one that runs this, and the source tarball
# made again from there is the same.
set -eu
build=$1
this_test=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SOURCE_DATE_EPOCH=1797897600
cpack --config "$build/CPackSourceConfig.cmake" -B "$work/out" >"$work/log" 2>&1 ||
    { cat "$work/log"; exit 1; }
tarball=$(ls "$work"/out/proverb-*.tar.gz)
name=$(basename "$tarball")
tar -xzf "$tarball" -C "$work"
cd "$work/${name%.tar.gz}"
{
    cmake -S . -B build && cmake --build build -j && ./build/proverb &&
        ctest --test-dir build --no-tests=error --output-on-failure -E "^$this_test\$" &&
        cpack --config build/CPackSourceConfig.cmake -B build/out
} >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
cmp "$tarball" "build/out/$name"
