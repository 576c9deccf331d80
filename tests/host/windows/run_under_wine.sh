#!/usr/bin/env bash
# Runs one Windows program under Wine on a virtual display of its own, from the program's
# folder, and stops the prefix's wine server afterwards so the next run starts clean.
# Ends with the program's exit code.
# Usage: run_under_wine.sh <prefix folder> <program.exe> [arguments...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"
shift

if [ -n "${TARNWELL_WINE_STARTED:-}" ]; then
    : >"$TARNWELL_WINE_STARTED"
    "$wine" "$@"
    status=$?
    # Before the display goes, so that no Wine process loses its X connection.
    "$wineserver" -k 2>/dev/null
    exit "$status"
fi

cd "$(dirname "$1")" || exit 1
"$wineserver" -k 2>/dev/null
TARNWELL_WINE_STARTED="$(mktemp)"
export TARNWELL_WINE_STARTED
trap 'rm -f "$TARNWELL_WINE_STARTED"' EXIT
# Another test may take the display number xvfb-run chose at the same moment: try again then.
for attempt in 1 2 3; do
    rm -f "$TARNWELL_WINE_STARTED"
    xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" "$0" "$prefix" "$@"
    status=$?
    [ -e "$TARNWELL_WINE_STARTED" ] && exit "$status"
    echo "run_under_wine: the virtual display did not start (attempt $attempt)" >&2
    sleep 1
done
exit 1
