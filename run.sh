#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server and then the application against it.
# The server stops when the application ends.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tarnwell tarnwell-devserver

bin="build/default/bin"
# The build's addresses (REST, identity, object store, map tiles) name this port.
port=8470
"$bin/tarnwell-devserver" --port "$port" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
echo "local server: http://127.0.0.1:$port"

# The web engine of the sign-in window refuses to start as root with its sandbox on.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    tools/with-secret-service.sh "$bin/tarnwell" "$@"
else
    echo "no display: running on a virtual X display"
    tools/with-virtual-display.sh --screen 1600x900x24 tools/with-secret-service.sh "$bin/tarnwell" "$@"
fi
