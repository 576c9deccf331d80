# Sourced by the Wine scripts: one 64-bit prefix, quiet, without the .NET and HTML engines
# that Wine would otherwise offer to install, and the run's shared virtual display.
prefix="$1"
export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
display_file="$prefix.display"
display_pid_file="$prefix.display-pid"
# Neither the display nor the server may outlive a run that never reaches its clean-up.
shared_lifetime_seconds=1800

source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/virtual-display.sh"

start_shared_display() {
    start_virtual_display 2560x1600x24 "$shared_lifetime_seconds" || return 1
    echo "$virtual_display_pid" >"$display_pid_file"
    echo "${virtual_display#:}" >"$display_file"
    DISPLAY="$virtual_display" setsid "$wineserver" -p"$shared_lifetime_seconds" \
        </dev/null >/dev/null 2>&1
}

stop_shared_display() {
    if [ -s "$display_pid_file" ]; then
        "$wineserver" -k 2>/dev/null || true
        kill "$(cat "$display_pid_file")" 2>/dev/null || true
    fi
    rm -f "$display_file" "$display_pid_file"
}
