#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked GNOME keyring, so that the
# secure-storage plug-in has a Secret Service to keep its entries in.
# Usage: tools/with-secret-service.sh command [arguments...]
set -euo pipefail

if [ -z "${TARNWELL_SECRET_SERVICE_INNER:-}" ]; then
    export TARNWELL_SECRET_SERVICE_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

# An empty password line on standard input unlocks (or creates) the login keyring; with no
# line at all the daemon creates no login collection and every write fails.
eval "$(printf '\n' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
export GNOME_KEYRING_CONTROL

# The daemon can hand back its environment before it owns the Secret Service's name on the bus.
# A client that asks in that gap has the bus start a second daemon, one without the unlocked
# keyring, so the command only starts once this daemon owns the name.
secret_service_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
        grep -q 'boolean true'
}
# One generous time for it, however loaded the machine is.
deadline=$((SECONDS + 120))
until secret_service_owned; do
    if ((SECONDS >= deadline)); then
        echo "with-secret-service: the keyring daemon did not take the Secret Service's name" \
            "within 120 s" >&2
        exit 1
    fi
    sleep 0.1
done
"$@"
