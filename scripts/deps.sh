#!/usr/bin/env bash
# Installs the Debian 12 packages Vantrelo needs, only those that are missing.
# Usage: scripts/deps.sh run|test|windows|windows-test
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease, which build the window's translations.
build=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core fonts-liberation)
windows=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev
    qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev perl zip unzip)
case "${1:-test}" in
run) wanted=("${build[@]}") ;;
test)
    # Benchmarks, and the package check's tools. Noto Sans Mono, which many desktops make
    # the "monospace" face, is a fixed font that Qt does not flag as fixed-pitch: with it
    # every run meets the harder case of choosing the preview's font.
    wanted=("${build[@]}" libbenchmark-dev libxcb1-dev dpkg-dev file desktop-file-utils lintian appstream
        shared-mime-info fonts-noto-mono)
    ;;
windows)
    # The cross compiler, the host's Qt tools (moc, rcc, uic and lrelease of this same Qt;
    # the cross build finds LinguistTools through QT_HOST_PATH) and Qt's translations, and
    # what unpacks and builds Debian's Qt source.
    wanted=("${windows[@]}")
    ;;
windows-test)
    # Wine with the locales whose code pages the tests use, and a virtual display on which
    # the program's own window is driven and photographed.
    wanted=("${windows[@]}" wine wine64 locales xvfb xauth xdotool imagemagick fonts-liberation
        fonts-dejavu-core)
    ;;
*)
    echo "usage: $0 run|test|windows|windows-test" >&2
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
if ! can_be_root; then
    echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
    echo "Install them as root, then run this command again." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
as_root apt-get update -qq
as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
