#!/usr/bin/env bash
# Starts the shipped Vantrelo.exe (the zip's files and nothing else) under Wine on a virtual
# display with a Russian locale, opens a deathmatch project, and generates its script the
# way a user does: Ctrl+S, a name typed without ".pwn" over an existing script, Yes to the
# replace question. The written file must equal the golden script. A picture of the window
# as Windows draws it goes to docs/windows-main-window.png.
# Usage: scripts/windows-window-check.sh (after scripts/build-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

if [ -z "${DISPLAY:-}" ] || [ -z "${VANTRELO_WINDOW_CHECK:-}" ]; then
    exec env VANTRELO_WINDOW_CHECK=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0"
fi
source scripts/windows-wine.sh
# A Wine server left from the tests has no display; windows made through it would go nowhere.
wineserver -k 2>/dev/null || true
wineserver -w
# Only what the zip holds: no Qt or MinGW folder on the search path.
unset WINEPATH QT_PLUGIN_PATH
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

program=$(ls -d build/windows/Vantrelo-*-win64)/Vantrelo.exe
golden=tests/fixtures/e2e/deathmatch.pwn
work=build/windows/window-check
rm -rf "$work"
mkdir -p "$work"
cp tests/fixtures/e2e/deathmatch.vantrelo "$work/"
echo "an older script that the user agrees to replace" >"$work/desert.pwn"

# Polls for a state, never longer than a minute.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    echo "Windows check: timed out waiting for $what" >&2
    return 1
}
# The program's windows on the screen, one id a line.
program_windows() { xdotool search --onlyvisible --class vantrelo.exe 2>/dev/null || true; }
windows_shown() { [ "$(program_windows | wc -l)" -eq "$1" ]; }
# The program's window that is not among the ids in $1: the one the last step opened.
new_window() { comm -13 <(sort <<<"$1") <(program_windows | sort) | tail -1; }
# Whether window $1 has the keyboard focus, so that keys typed now reach it. A window is
# mapped before Wine gives it the focus; until then it is asked for the focus again.
# Without a window manager there is no active window to ask for, only the X focus; -f
# reports the focused window itself, the other form its top-level client.
has_focus() {
    local focused
    for focused in "$(xdotool getwindowfocus -f 2>/dev/null)" "$(xdotool getwindowfocus 2>/dev/null)"; do
        [ "$focused" = "$1" ] && return 0
    done
    xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
    return 1
}
replaced() { ! grep -q "an older script" "$work/desert.pwn"; }
# The window is mapped before it is painted: a picture counts once it holds the window's many
# colours rather than one blank.
painted() {
    import -window "$main" "$work/window.png" 2>/dev/null &&
        [ "$(convert "$work/window.png" -format %k info:)" -gt 64 ]
}

wine "$program" "$(winepath -w "$work/deathmatch.vantrelo")" >"$work/wine.log" 2>&1 &
wine_pid=$!
trap 'kill $wine_pid 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

wait_until "the main window" windows_shown 1
main=$(program_windows | head -1)
wait_until "the main window to have the focus" has_focus "$main"
wait_until "the window to be painted" painted
cp "$work/window.png" docs/windows-main-window.png

# Keys are typed into a window only once it has the focus: typed any earlier, they go to
# the window before it, or nowhere.
before=$(program_windows)
xdotool key --clearmodifiers ctrl+s
wait_until "the save dialog" windows_shown 2
dialog=$(new_window "$before")
wait_until "the save dialog to have the focus" has_focus "$dialog"
xdotool type --delay 20 "$(winepath -w "$work")\\desert"
before=$(program_windows)
xdotool key Return
wait_until "the replace question" windows_shown 3
question=$(new_window "$before")
wait_until "the replace question to have the focus" has_focus "$question"
xdotool key shift+Tab space
wait_until "the script to be written" replaced
wait_until "the dialogs to close" windows_shown 1

if cmp -s "$golden" "$work/desert.pwn"; then
    echo "Windows check: Vantrelo.exe wrote the deathmatch script byte for byte as $golden."
else
    echo "Windows check: the written script differs from $golden:" >&2
    diff -u --text "$golden" "$work/desert.pwn" >&2 || true
    exit 1
fi
