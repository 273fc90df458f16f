#!/usr/bin/env bash
# Builds Vantrelo (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release

program=build/release/app/Vantrelo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MSG
Vantrelo is built: $program
There is no display here, so its window cannot open. Start it from a graphical session,
or try it on a virtual display:
    sudo apt-get install xvfb xauth && xvfb-run -a $program
MSG
    exit 1
fi
exec "$program"
