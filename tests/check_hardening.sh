#!/bin/sh
# The program is built as Debian hardens its packages: PIE, full RELRO, stack protector, fortified
# calls. The last two leave no mark on a binary without buffers or checked calls, so the compile
# options given as the second argument stand for them.
program=$1
options=$2
fail() { echo "$program: $1"; exit 1; }
readelf -h "$program" | grep -q 'Type: *DYN' || fail "not position-independent"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "no RELRO segment"
readelf -dW "$program" | grep -q 'BIND_NOW' || fail "not bound at load time (partial RELRO)"
case " $options " in *" -fstack-protector-strong "*) ;; *) fail "no stack protector in: $options" ;; esac
case " $options " in *" -D_FORTIFY_SOURCE=2 "*) ;; *) fail "not fortified in: $options" ;; esac
