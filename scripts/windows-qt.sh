#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package, once, into a
# cache folder outside the repository; later runs find it there and return at once.
# Prints the folder's path as its last line.
# Usage: scripts/windows-qt.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
source scripts/lib.sh

if [ -f "$VANTRELO_QT_WINDOWS/.complete" ]; then
    echo "$VANTRELO_QT_WINDOWS"
    exit 0
fi

# apt-get source needs a deb-src entry; bookworm's own, beside the binary one.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources'; then
    echo "Adding Debian's source index (deb-src) for $VANTRELO_DEBIAN_SUITE"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$VANTRELO_DEBIAN_SUITE" | as_root tee /etc/apt/sources.list.d/vantrelo-sources.sources >/dev/null
    as_root apt-get update -qq
fi

work="$VANTRELO_CACHE/qt-build"
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && apt-get source -qq --download-only "qt6-base=$VANTRELO_QT_DEBIAN_VERSION" &&
    dpkg-source -x --skip-patches qt6-base_*.dsc source >/dev/null)

cat <<MSG
Building Qt $VANTRELO_QT_VERSION for Windows into $VANTRELO_QT_WINDOWS.
This happens once: it takes about 35 to 50 minutes on two cores. Progress follows as
[done/total] steps.
MSG
started=$(date +%s)
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$VANTRELO_QT_WINDOWS" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_icu=OFF -DFEATURE_testlib=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
    >"$work/configure.log" || {
    echo "Configuring Qt failed; see $work/configure.log" >&2
    exit 1
}
cmake --build "$work/build"
cmake --install "$work/build" >/dev/null
touch "$VANTRELO_QT_WINDOWS/.complete"
rm -rf "$work"
echo "Qt for Windows built in $((($(date +%s) - started) / 60)) minutes."
echo "$VANTRELO_QT_WINDOWS"
