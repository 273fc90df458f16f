#!/usr/bin/env bash
# Installs the Debian 12 packages Vantrelo needs, only those that are missing.
# Usage: scripts/deps.sh run|test
set -euo pipefail

build=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation)
case "${1:-test}" in
run) wanted=("${build[@]}") ;;
test)
    # Benchmarks, and the package check's tools.
    wanted=("${build[@]}" libbenchmark-dev libxcb1-dev dpkg-dev file desktop-file-utils lintian appstream
        shared-mime-info)
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
        echo "Install them as root, then run this command again." >&2
        exit 1
    fi
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
