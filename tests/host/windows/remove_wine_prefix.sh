#!/usr/bin/env bash
# Stops the run's display and wine server and removes its Wine prefix (several hundred
# megabytes).
# Usage: remove_wine_prefix.sh <prefix folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"

stop_shared_display
"$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
