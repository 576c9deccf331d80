#!/usr/bin/env bash
# Runs a test program with a Secret Service of its own: a fresh keyring folder and a private
# D-Bus session with an unlocked keyring. The module's secret entries have fixed names, so a
# keyring shared with programs running alongside (the whole application in other tests) would
# let their entries and these tests' meet.
# Usage: private_secret_service.sh program [arguments...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime"
# Start a new session and keyring even inside one that tools/with-secret-service.sh made.
unset TARNWELL_SECRET_SERVICE_INNER GNOME_KEYRING_CONTROL DBUS_SESSION_BUS_ADDRESS
"$here/../../../tools/with-secret-service.sh" "$@"
