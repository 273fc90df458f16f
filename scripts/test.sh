#!/usr/bin/env bash
# Builds everything (installing what is missing), runs every test on the offscreen
# platform, builds the benchmarks (so that a change which breaks one is seen; they are not
# run), then builds the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
cmake --preset default
cmake --build --preset default
ctest --preset default
cmake --preset bench
cmake --build --preset bench
if [ -f scripts/check-package.sh ]; then
    bash scripts/check-package.sh build/default
fi
