#!/usr/bin/env bash
# Builds the Windows program and its tests (scripts/build-windows.sh), then runs them under
# Wine on the offscreen platform: everything under a Russian locale, where Wine's ANSI code
# page is windows-1251 as on a Russian Windows, and the code-page test again under an English
# one (windows-1252). Last it starts Vantrelo.exe itself on a virtual display, generates a
# deathmatch script through its window and compares it with its golden file, then starts it
# under an English locale, where its window must be English.
# Usage: scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh windows-test
bash scripts/build-windows.sh
source scripts/windows-env.sh
source scripts/windows-wine.sh

# Widget tests that cannot mean the same under Wine:
# - tst_QtLanguage sets the locale through LANG=C, which Wine maps to English without any
#   Qt translation to check; its Russian twin runs.
not_on_windows='^tst_QtLanguage$'

echo "Running the Windows tests under $(wine --version) with code page windows-1251"
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
    ctest --test-dir build/windows --output-on-failure --timeout 600 -E "$not_on_windows"
echo "Running the code-page test with code page windows-1252"
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
    ctest --test-dir build/windows --output-on-failure --timeout 600 -R '^tst_codepage$'

bash scripts/windows-window-check.sh
