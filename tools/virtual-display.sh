# Sourced: starts a virtual X display and waits until it takes clients, so that a program
# started on it never finds it missing. Xvfb picks a free display number itself and reports it
# once it is ready, so displays started at the same time never take the same number.
#
# start_virtual_display <screen WxHxD> [lifetime in seconds]
#   Sets virtual_display (":N") and virtual_display_pid. Without a lifetime the display ends
#   with the shell that started it; with one it outlives the shell, in a session of its own, for
#   at most that long.
# stop_virtual_display
#   Ends the display this shell started and waits until it has gone.

# One generous time for the start, however loaded the machine is.
virtual_display_start_seconds="${TARNWELL_DISPLAY_START_SECONDS:-120}"

start_virtual_display() {
    local screen="$1" lifetime="${2:-}"
    local scratch number_fd number="" part=""
    scratch="$(mktemp -d)"
    mkfifo "$scratch/number"
    # Opened for reading and writing, so that neither end waits for the other to open it.
    exec {number_fd}<>"$scratch/number"
    local xvfb=(Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset)
    if [ -n "$lifetime" ]; then
        setsid timeout "$lifetime" "${xvfb[@]}" 3>&"$number_fd" </dev/null >/dev/null \
            2>"$scratch/log" &
    else
        setpriv --pdeathsig TERM "${xvfb[@]}" 3>&"$number_fd" </dev/null >/dev/null \
            2>"$scratch/log" &
    fi
    virtual_display_pid=$!
    virtual_display=""
    local deadline=$((SECONDS + virtual_display_start_seconds))
    until read -r -t 1 -u "$number_fd" part; do
        # A time-out keeps what was read so far.
        number+="$part"
        part=""
        if ! kill -0 "$virtual_display_pid" 2>/dev/null || ((SECONDS >= deadline)); then
            break
        fi
    done
    number+="$part"
    exec {number_fd}>&-
    if [ -n "$number" ]; then
        virtual_display=":$number"
        # Ready by its own report; a client's connection confirms it.
        until DISPLAY="$virtual_display" xdotool getdisplaygeometry >/dev/null 2>&1; do
            if ! kill -0 "$virtual_display_pid" 2>/dev/null || ((SECONDS >= deadline)); then
                virtual_display=""
                break
            fi
            sleep 0.1
        done
    fi
    if [ -z "$virtual_display" ]; then
        echo "the virtual display did not start within ${virtual_display_start_seconds} s:" >&2
        cat "$scratch/log" >&2
        kill "$virtual_display_pid" 2>/dev/null || true
        rm -rf "$scratch"
        return 1
    fi
    rm -rf "$scratch"
}

stop_virtual_display() {
    if [ -n "${virtual_display_pid:-}" ]; then
        kill "$virtual_display_pid" 2>/dev/null || true
        wait "$virtual_display_pid" 2>/dev/null || true
        virtual_display_pid=""
    fi
}
