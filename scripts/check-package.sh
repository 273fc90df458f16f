#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks it: it holds the
# program, the desktop entry, the icons, the metainfo file, the manual page, the copyright
# and the changelog and nothing else, declares its dependencies, its desktop entry and
# metainfo validate, and lintian finds no error and no warning. The package is left in
# <build-dir>/package.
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

# The tools the check needs (dpkg-dev, desktop-file-utils, lintian, appstream,
# shared-mime-info) are in the test set; deps.sh installs only what is missing.
bash "$(dirname "$0")/deps.sh" test || fail "could not install the tools the check needs"

cmake --build "$build" --target Vantrelo vantrelo_docs >/dev/null ||
    fail "Vantrelo or its documents do not build in '$build'"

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
for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-liberation; do
    [[ ",$depends," =~ [,\ ]$library[\ ,] ]] ||
        fail "Depends does not name $library: '$depends'"
done
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"

# Files: exactly these, no more, no fewer.
id=example.vantrelo.vantrelo
expected=(
    ./usr/bin/Vantrelo
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    ./usr/share/mime/packages/vantrelo.xml
    ./usr/share/icons/hicolor/scalable/apps/vantrelo.svg
    ./usr/share/man/man1/Vantrelo.1.gz
    ./usr/share/doc/vantrelo/changelog.gz
    ./usr/share/doc/vantrelo/copyright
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
    fail "the package holds other files than those listed above"
fi

tree="$out/contents"
mkdir -p "$tree"
dpkg-deb -x "$deb" "$tree"
[ -x "$tree/usr/bin/Vantrelo" ] || fail "/usr/bin/Vantrelo is not executable"

# The repository's LICENSE grants what the package's copyright file grants, to the same
# holders: the Expat licence is the MIT licence, its text unindented, " ." a blank line.
copyright="$tree/usr/share/doc/vantrelo/copyright"
holders=$(sed -n 's/^Copyright: //p' "$copyright")
terms=$(awk '/^License: Expat$/ { n++; next }
             n == 2 && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' "$copyright")
licence="$(dirname "$0")/../LICENSE"
[ "$(cat "$licence")" = "$(printf 'MIT License\n\nCopyright (c) %s\n\n%s' "$holders" "$terms")" ] ||
    fail "LICENSE does not hold the licence and holders of packaging/linux/copyright"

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

entry="$tree/usr/share/applications/$id.desktop"
if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    echo "$report" >&2
    fail "the desktop entry does not validate"
fi
grep -qx 'Exec=Vantrelo %f' "$entry" || fail "the desktop entry does not start Vantrelo with a file"
grep -qx 'MimeType=application/x-vantrelo-project;' "$entry" ||
    fail "the desktop entry does not open projects"

# The shared MIME file: a database built from it alone knows the project type by its name.
mime="$out/mime"
mkdir -p "$mime/packages"
cp "$tree/usr/share/mime/packages/vantrelo.xml" "$mime/packages/"
update-mime-database "$mime" || fail "update-mime-database refuses the shared MIME file"
[ -f "$mime/application/x-vantrelo-project.xml" ] &&
    grep -q ':application/x-vantrelo-project:\*\.vantrelo$' "$mime/globs2" ||
    fail "the shared MIME file does not declare the project type for *.vantrelo"
grep -qx 'Icon=vantrelo' "$entry" || fail "the desktop entry does not name the icon"

# The software-centre listing: the metainfo file on its own, then with the desktop entry
# and icons it names, as installed. Infos and pedantic hints are shown but do not fail.
metainfo="$tree/usr/share/metainfo/$id.metainfo.xml"
echo "check-package: appstreamcli validate --no-net --pedantic $id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" ||
    fail "the metainfo file does not validate (errors or warnings above)"
echo "check-package: appstreamcli validate-tree --no-net --pedantic"
appstreamcli validate-tree --no-net --pedantic "$tree" ||
    fail "the installed tree's metainfo and desktop entry do not validate (above)"

# Debian's own checker: any error or warning fails; informational tags are shown.
echo "check-package: lintian $(basename "$deb")"
if ! report=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1); then
    echo "$report" >&2
    fail "lintian reports errors or warnings (above)"
fi
[ -z "$report" ] || echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
    fail "lintian reports errors or warnings (above)"
fi

echo "check-package: OK: $deb"
echo "  Depends: $depends"
printf '  %s\n' "${expected[@]}"
