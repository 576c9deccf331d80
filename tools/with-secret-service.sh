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
"$@"
