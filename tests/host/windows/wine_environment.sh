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

start_shared_display() {
    local number_file
    number_file="$(mktemp)"
    # Xvfb picks a free display number itself and writes it to the descriptor.
    setsid timeout "$shared_lifetime_seconds" Xvfb -displayfd 3 -screen 0 2560x1600x24 \
        -nolisten tcp 3>"$number_file" </dev/null >/dev/null 2>&1 &
    echo $! >"$display_pid_file"
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$number_file" ]; then
        echo "the shared virtual display did not start" >&2
        return 1
    fi
    tr -d '\n' <"$number_file" >"$display_file"
    rm -f "$number_file"
    DISPLAY=":$(cat "$display_file")" setsid "$wineserver" -p"$shared_lifetime_seconds" \
        </dev/null >/dev/null 2>&1
}

stop_shared_display() {
    if [ -s "$display_pid_file" ]; then
        "$wineserver" -k 2>/dev/null || true
        kill "$(cat "$display_pid_file")" 2>/dev/null || true
    fi
    rm -f "$display_file" "$display_pid_file"
}
