#!/bin/sh
# Sets up, builds and starts the package in the current folder; start option letters
# (for example: ./go h m) are passed on to the first program.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
sh "$here/scripts/setup.sh"
cmake --preset default -S "$here" >/dev/null
cmake --build "$here/build/default" -j"$(nproc)" >/dev/null
cmake --install "$here/build/default" --prefix "$here/build/package" >/dev/null
exec "$here/build/package/bin/xrvud2" "$@"
