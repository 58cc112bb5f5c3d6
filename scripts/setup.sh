#!/bin/sh
# Installs the Debian packages the build and the tests need, when any is missing.
# Run by ./go and ./test; safe to run again.
set -e
packages="cmake g++ make pkg-config libncurses-dev ncurses-term libgtest-dev libgmock-dev \
libbenchmark-dev tmux clang libclang-rt-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi
