#!/usr/bin/env bash
# Removes the test run's Wine prefix (several hundred megabytes).
# Usage: remove_wine_prefix.sh <prefix folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"

"$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
