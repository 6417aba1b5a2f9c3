#!/bin/sh
# The manual page formats without a single warning.
warnings=$(groff -mdoc -ww -z "$1" 2>&1) || { echo "$warnings"; exit 1; }
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
