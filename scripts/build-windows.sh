#!/usr/bin/env bash
# Cross-builds the portable Windows program on Debian 12: Vantrelo.exe with the Qt DLLs and
# plugins it loads, Qt's Russian translation and the MinGW runtime, packed into
# build/windows/Vantrelo-<version>-win64.zip. The first run also builds Qt for Windows from
# Debian's qt6-base source package into a cache folder outside the repository.
# Usage: scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh windows
source scripts/windows-env.sh
bash scripts/windows-qt.sh >&2
# Qt's translations are the same files on every platform; Debian ships those of this Qt.
# In the cache they serve the tests, which load Qt from there.
mkdir -p "$VANTRELO_QT_WINDOWS/translations"
cp -u /usr/share/qt6/translations/qtbase_ru.qm "$VANTRELO_QT_WINDOWS/translations/"

cmake --preset windows >/dev/null
cmake --build --preset windows

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
name="Vantrelo-$version-win64"
stage="build/windows/$name"
zip="build/windows/$name.zip"
rm -rf "$stage" "$zip"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

cp build/windows/app/Vantrelo.exe "$stage/"
cp "$VANTRELO_QT_WINDOWS/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$VANTRELO_QT_WINDOWS/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$VANTRELO_QT_WINDOWS/translations/qtbase_ru.qm" "$stage/translations/"

# The DLLs the program and its plugins load, found by following their imports; whatever is
# neither Qt's nor MinGW's comes with Windows.
mingw_triple=x86_64-w64-mingw32
search=("$VANTRELO_QT_WINDOWS/bin" "$(dirname "$($mingw_triple-g++-posix -print-libgcc-file-name)")"
    "/usr/$mingw_triple/lib")
pending=("$stage/Vantrelo.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $($mingw_triple-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$stage/$dll" ] && continue
        for folder in "${search[@]}"; do
            if [ -f "$folder/$dll" ]; then
                cp "$folder/$dll" "$stage/"
                pending+=("$stage/$dll")
                break
            fi
        done
    done
done
"$mingw_triple-strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

(cd "$stage" && zip -q -r -X -9 "../$name.zip" .)
echo
echo "Built $zip ($(du -h "$zip" | cut -f1)):"
unzip -l "$zip"
