#!/bin/sh
# Sets up, builds and starts the package in the current folder; start option letters
# (for example: ./go h m) are passed on to the first program. Only the programs and their
# library are built here (./test builds the tests and the benchmarks too).
set -e
here="$(cd "$(dirname "$0")" && pwd)"
sh "$here/scripts/setup.sh"
echo "== configuring"
cmake --preset default -S "$here" >/dev/null
echo "== building the programs"
cmake --build "$here/build/default" -j"$(nproc)" --target xrrunlib xrvud2 xrvudlp xrvud4 \
    xrvud5 xrvud6 xrvud7 xrvud8 xrvud9 xrvud3 xrvudq xrvudqc
cmake --install "$here/build/default" --prefix "$here/build/package" >/dev/null
exec "$here/build/package/bin/xrvud2" "$@"
