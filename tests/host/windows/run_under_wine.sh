#!/usr/bin/env bash
# Runs one Windows program under Wine on the run's shared virtual display, from the program's
# folder. Ends with the program's exit code.
# Usage: run_under_wine.sh <prefix folder> <program.exe> [arguments...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"
shift

if [ ! -s "$display_file" ]; then
    echo "run_under_wine: no shared display; the prefix was not prepared" >&2
    exit 1
fi
cd "$(dirname "$1")" || exit 1
# Wine's own processes (the desktop, the device services) outlive the program and inherit its
# output: through a file, not the caller's pipe, so that the caller sees the program end.
output="$(mktemp)"
trap 'cat "$output"; rm -f "$output"' EXIT
DISPLAY=":$(cat "$display_file")" "$wine" "$@" </dev/null >"$output" 2>&1
