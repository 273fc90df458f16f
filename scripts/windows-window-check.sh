#!/usr/bin/env bash
# Starts the shipped Vantrelo.exe (the zip's files and nothing else) under Wine on a virtual
# display with a Russian locale, opens a deathmatch project, and generates its script the
# way a user does: Ctrl+S, a name typed without ".pwn" over an existing script, Yes to the
# replace question. The written file must equal the golden script. A picture of the window
# as Windows draws it goes to docs/windows-main-window.png. Then it starts the program again
# under an English locale, with no language chosen yet, and the window must be English.
# Usage: scripts/windows-window-check.sh (after scripts/build-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

if [ -z "${DISPLAY:-}" ] || [ -z "${VANTRELO_WINDOW_CHECK:-}" ]; then
    exec env VANTRELO_WINDOW_CHECK=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0"
fi
source scripts/windows-wine.sh
# A first start: no language chosen, no project or folder remembered from an earlier check.
wine reg delete 'HKCU\Software\Vantrelo' /f >/dev/null 2>&1 || true
# A Wine server left from the tests has no display; windows made through it would go nowhere.
wineserver -k 2>/dev/null || true
wineserver -w
# Only what the zip holds: no Qt or MinGW folder on the search path.
unset WINEPATH QT_PLUGIN_PATH

program=$(ls -d build/windows/Vantrelo-*-win64)/Vantrelo.exe
golden=tests/fixtures/e2e/deathmatch.pwn
work=build/windows/window-check
rm -rf "$work"
mkdir -p "$work"
cp tests/fixtures/e2e/deathmatch.vantrelo "$work/"
echo "an older script that the user agrees to replace" >"$work/desert.pwn"

# Polls for a state, never longer than $patience seconds.
patience=60
wait_until() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    while [ $SECONDS -lt $deadline ]; do
        "$@" && return 0
        sleep 0.1
    done
    timed_out "$what"
}
# Reports that the state $1 never came, with what the screen shows.
timed_out() {
    echo "Windows check: timed out waiting for $1" >&2
    describe_windows >&2
    return 1
}
# What the screen shows, for a check that failed: the program's windows and the focus.
describe_windows() {
    local window
    for window in $(program_windows); do
        echo "  window $window: \"$(xdotool getwindowname "$window" 2>/dev/null)\"" \
            "$(xdotool getwindowgeometry "$window" 2>/dev/null | tr -s '\n ' ' ')"
    done
    echo "  focus: $(xdotool getwindowfocus -f 2>/dev/null) ($(xdotool getwindowfocus 2>/dev/null))"
}
# The program's windows on the screen, one id a line.
program_windows() { xdotool search --onlyvisible --class vantrelo.exe 2>/dev/null || true; }
windows_shown() { [ "$(program_windows | wc -l)" -eq "$1" ]; }
# The program's window that is not among the ids in $1: the one the last step opened.
new_window() { comm -13 <(sort <<<"$1") <(program_windows | sort) | tail -1; }
# Keys go to the window itself (xdotool's --window), not to wherever the X focus is: without a
# window manager the X focus is often no window's, or the one before, and keys typed there
# went astray. Wine hands them on to the control that has the focus in the program.
press() {
    local window=$1
    shift
    xdotool key --window "$window" "$@" 2>&1 | without_focus_notes
}
# xdotool notes each time it finds the X focus on no window, which is the usual state here.
without_focus_notes() { grep -v '^XGetInputFocus returned' >&2 || true; }
# Presses the keys $3... in the main window until the state $2 holds ($1 names it). A program
# Wine has just started may not be the active one yet, and then its shortcuts do nothing:
# each new attempt first clicks the window's status bar (its bottom left corner), which
# makes Wine activate it. Only keys that change nothing once their window is open are sent
# so: a second F5 or Ctrl+S goes to the dialog the first one opened.
press_in_main_until() {
    local what=$1 state=$2 deadline=$((SECONDS + 60)) attempt HEIGHT=0
    shift 2
    while [ $SECONDS -lt $deadline ]; do
        main_painted || true
        press "$main" "$@" || true
        for attempt in $(seq 50); do
            "$state" && return 0
            sleep 0.1
        done
        eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null | grep '^HEIGHT=')"
        xdotool mousemove --window "$main" 4 $((HEIGHT - 4)) click 1 2>/dev/null || true
    done
    timed_out "$what"
}
# Wine reads a key's Shift from the keys it saw pressed, not from the typed key's state: text
# typed into a window holds only what needs no Shift.
type_into() {
    if [[ ! "$2" =~ ^[a-z0-9/._-]*$ ]]; then
        echo "Windows check: cannot type \"$2\" into a window (only a-z 0-9 / . _ -)" >&2
        exit 1
    fi
    xdotool type --window "$1" --delay 20 "$2" 2>&1 | without_focus_notes
}
replaced() { ! grep -q "an older script" "$work/desert.pwn"; }
# A window is mapped before it is painted: it counts as painted once its picture (kept in
# $work/window.png) holds many colours rather than one blank. A program draws a window only
# when the messages before (its activation among them) are handled, so keys sent after that
# reach the control that has the focus; sent earlier, they could go to no window at all.
painted() {
    [ -n "$1" ] && import -window "$1" "$work/window.png" 2>/dev/null &&
        [ "$(convert "$work/window.png" -format %k info:)" -gt 16 ]
}
# Waits for the program's window that is not among the ids in $2 ($1 names it), until it is
# painted, and prints its id.
wait_for_new_window() {
    local what=$1 before=$2 count window
    count=$(($(wc -l <<<"$before") + 1))
    wait_until "$what" windows_shown "$count" || return 1
    window=$(new_window "$before")
    wait_until "$what to be painted" painted "$window" || return 1
    echo "$window"
}

# Starts the program under the locale $1 with the project $2, and waits for its main window,
# $main.
start_program() {
    LANG=$1 LC_ALL=$1 wine "$program" "$(winepath -w "$2")" >>"$work/wine.log" 2>&1 &
    wine_pid=$!
    # A loaded machine can take minutes to start Wine; a program that ended will never show.
    patience=300 wait_until "the main window" shown_or_ended
    if ! windows_shown 1; then
        echo "Windows check: Vantrelo.exe ended without showing its window:" >&2
        cat "$work/wine.log" >&2
        exit 1
    fi
    wait_until "the main window to be painted" main_painted
}
# Wine can replace a window that has just been shown by a new one, so the main window is
# looked up again until it is painted.
main_painted() {
    main=$(program_windows | head -1)
    painted "$main"
}
two_windows() { windows_shown 2; }
shown_or_ended() { windows_shown 1 || ! kill -0 "$wine_pid" 2>/dev/null; }
# Ends the program and the Wine server it ran in.
stop_program() {
    kill "$wine_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w
}
trap stop_program EXIT

# The preview's title is one of the program's own translated texts: opening it (F5) shows
# which language the window is in. It must read "$1".
check_preview_title() {
    local before preview title
    before=$(program_windows)
    press_in_main_until "the preview" two_windows F5
    preview=$(wait_for_new_window "the preview" "$before")
    title=$(xdotool getwindowname "$preview")
    if [ "${title##* }" != "$1" ]; then
        echo "Windows check: the preview's title is \"$title\", not in the language expected (\"$1\")" >&2
        exit 1
    fi
    press "$preview" Escape
    wait_until "the preview to close" windows_shown 1
}

start_program ru_RU.UTF-8 "$work/deathmatch.vantrelo"
cp "$work/window.png" docs/windows-main-window.png
check_preview_title "предпросмотр"

before=$(program_windows)
press_in_main_until "the save dialog" two_windows ctrl+s
dialog=$(wait_for_new_window "the save dialog" "$before")
# Drive Z: is the Linux root and the current drive; Windows reads / as \ too.
type_into "$dialog" "$PWD/$work/desert"
before=$(program_windows)
press "$dialog" Return
question=$(wait_for_new_window "the replace question" "$before")
# "No" is the question's default button; "Yes" is the one before it.
press "$question" shift+Tab space
wait_until "the script to be written" replaced
wait_until "the dialogs to close" windows_shown 1

if cmp -s "$golden" "$work/desert.pwn"; then
    echo "Windows check: Vantrelo.exe wrote the deathmatch script byte for byte as $golden."
else
    echo "Windows check: the written script differs from $golden:" >&2
    diff -u --text "$golden" "$work/desert.pwn" >&2 || true
    exit 1
fi
stop_program

# An English Windows writes in code page 1252, which holds no Cyrillic letter: there the
# same project, named in Latin letters.
sed 's/"Пустыня DM"/"Desert DM"/' tests/fixtures/e2e/deathmatch.vantrelo >"$work/desert.vantrelo"
if grep -qP '[\x{0400}-\x{04FF}]' "$work/desert.vantrelo"; then
    echo "Windows check: the English start needs a project without Cyrillic letters" >&2
    exit 1
fi
start_program en_US.UTF-8 "$work/desert.vantrelo"
check_preview_title "preview"
echo "Windows check: under an English locale, Vantrelo.exe started in English."
