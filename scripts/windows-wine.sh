# Wine for the Windows tests, sourced by the scripts beside it: a prefix of our own in the
# cache, the locales whose code pages the tests use, and the folders Windows programs find
# the Qt and MinGW DLLs in.
source scripts/lib.sh
for locale in ru_RU en_US; do
    if ! locale -a 2>/dev/null | grep -qix "$locale.utf8"; then
        as_root sed -i "s/^# *\($locale.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        as_root locale-gen >/dev/null
    fi
done

export WINEPREFIX="$VANTRELO_CACHE/wine"
export WINEDEBUG=-all
# No .NET or browser engine: their installers would ask on the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi

# Qt's offscreen platform reads font files from one folder, named by QT_QPA_FONTDIR; Wine
# hands Windows programs no QT_ variable from Linux, but it does from the prefix's registry.
fonts="$WINEPREFIX/drive_c/test-fonts"
if [ ! -d "$fonts" ]; then
    mkdir -p "$fonts"
    ln -s /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
    wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d 'C:\test-fonts' /f >/dev/null 2>&1
    wineserver --wait
fi

mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
WINEPATH="$(winepath -w "$VANTRELO_QT_WINDOWS/bin");$(winepath -w "$mingw_runtime")"
WINEPATH+=";$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
export QT_PLUGIN_PATH="$(winepath -w "$VANTRELO_QT_WINDOWS/plugins")"
