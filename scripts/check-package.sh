#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks it: it holds the
# program, the desktop entry and the icons and nothing else, declares its Qt dependencies,
# and its desktop entry validates. The package is left in <build-dir>/package.
# Usage: scripts/check-package.sh <build-dir>
set -euo pipefail

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

[ $# -eq 1 ] || {
    echo "usage: $0 <build-dir>" >&2
    exit 2
}
[ -d "$1" ] || fail "no build directory '$1'"
build=$(cd "$1" && pwd)
[ -f "$build/CPackConfig.cmake" ] ||
    fail "'$build' has no package configuration: configure it with cmake first"

# Tools the check needs; installed only when missing.
missing=()
command -v desktop-file-validate >/dev/null || missing+=(desktop-file-utils)
command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
if [ ${#missing[@]} -gt 0 ]; then
    echo "check-package: installing ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null ||
            fail "${missing[*]} missing and sudo is not available; install them as root"
        as_root=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq ||
        fail "apt-get update failed while installing ${missing[*]}"
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
fi

cmake --build "$build" --target Vantrelo >/dev/null || fail "Vantrelo does not build in '$build'"

out="$build/package"
rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    fail "cpack could not build the package (log above)"
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb in $out"
deb=${debs[0]}

# Fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vantrelo ] || fail "package name is '$(field Package)', not vantrelo"
# The project's version, as project(VERSION) in CMakeLists.txt sets it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "'$build/CMakeCache.txt' names no project version"
[ "$(field Version)" = "$version" ] || fail "package version is '$(field Version)', not $version"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
    [[ ",$depends," =~ [,\ ]$library[\ ,] ]] ||
        fail "Depends does not name $library: '$depends'"
done
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"

# Files: exactly these, no more, no fewer.
expected=(
    ./usr/bin/Vantrelo
    ./usr/share/applications/vantrelo.desktop
    ./usr/share/icons/hicolor/scalable/apps/vantrelo.svg
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/vantrelo.png")
done
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
    echo "--- expected files" >&2
    echo "$wanted" >&2
    echo "--- files in $deb" >&2
    echo "$actual" >&2
    fail "the package does not hold exactly the program, the desktop entry and the icons"
fi

tree="$out/contents"
mkdir -p "$tree"
dpkg-deb -x "$deb" "$tree"
[ -x "$tree/usr/bin/Vantrelo" ] || fail "/usr/bin/Vantrelo is not executable"

# Each icon is a PNG of the size its folder names (width and height sit in the IHDR chunk).
for size in "${sizes[@]}"; do
    icon="$tree/usr/share/icons/hicolor/${size}x${size}/apps/vantrelo.png"
    signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "icon for ${size}x${size} is ${width}x${height}"
done
grep -q '<svg' "$tree/usr/share/icons/hicolor/scalable/apps/vantrelo.svg" ||
    fail "the scalable icon is not an SVG"

entry="$tree/usr/share/applications/vantrelo.desktop"
if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    echo "$report" >&2
    fail "the desktop entry does not validate"
fi
grep -qx 'Exec=Vantrelo' "$entry" || fail "the desktop entry does not start Vantrelo"
grep -qx 'Icon=vantrelo' "$entry" || fail "the desktop entry does not name the icon"

echo "check-package: OK: $deb"
echo "  Depends: $depends"
printf '  %s\n' "${expected[@]}"
