# Shared names for the Windows build, sourced by the scripts beside it.
VANTRELO_DEBIAN_SUITE=bookworm
VANTRELO_QT_VERSION=6.4.2
# Debian's source of the same Qt as the host's qt6-base-dev, whose moc, rcc and uic the
# cross build uses.
VANTRELO_QT_DEBIAN_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
VANTRELO_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/vantrelo"
VANTRELO_QT_WINDOWS="$VANTRELO_CACHE/qt-$VANTRELO_QT_VERSION-mingw64"
export VANTRELO_QT_WINDOWS
