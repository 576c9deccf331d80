#!/usr/bin/env bash
# Starts the installed program on a virtual X display, waits for its window, takes a screenshot
# and closes it as a session would: the window must show the module's welcome screen and the
# program must end with exit code 0.
# Usage: runner_shows_welcome_screen.sh <tarnwell program> <screenshot file>
set -euo pipefail
program="$1"
screenshot="$2"

if [ -z "${TARNWELL_E2E_INNER:-}" ]; then
    export TARNWELL_E2E_INNER=1
    exec "$(dirname "$0")/../../tools/with-virtual-display.sh" --screen 1600x900x24 "$0" "$@"
fi

mkdir -p "$(dirname "$screenshot")"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
# One generous time for everything the script waits for, however loaded the machine is.
deadline=$((SECONDS + 180))
# Asked again every 0.2 s: a search fails outright when a window it looks at goes away
# meanwhile (BadWindow), which a starting program's short-lived windows can cause.
window_visible() {
    until xdotool search --onlyvisible --name '^Tarnwell$' >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}
if ! window_visible; then
    echo "the window never became visible" >&2
    kill -KILL "$pid" 2>/dev/null || true
    exit 1
fi

# Inside the window, in the welcome screen's right-hand part above the greeting: the theme's
# canvas once the screen is drawn. Read as numbers, since a screenshot taken before the coloured
# parts are drawn is stored as grey and named "gray(250)".
background_pixel() {
    import -window root "$screenshot" &&
        convert "$screenshot" -format '%[fx:round(255*p{1200,100}.r)],%[fx:round(255*p{1200,100}.g)],%[fx:round(255*p{1200,100}.b)]' info:
}
pixel=""
until pixel="$(background_pixel 2>/dev/null)" && [ "$pixel" = "250,250,250" ]; do
    if ((SECONDS >= deadline)); then
        echo "background pixel: $pixel" >&2
        echo "the window does not show the welcome screen" >&2
        kill -KILL "$pid"
        exit 1
    fi
    sleep 0.2
done
echo "background pixel: $pixel"

geometry="$(xdotool search --onlyvisible --name '^Tarnwell$' getwindowgeometry)"
echo "$geometry"
grep -q 'Geometry: 1280x720' <<<"$geometry" || { echo "unexpected window size" >&2; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
echo "exit code: $status"
[ "$status" -eq 0 ]
