#!/usr/bin/env bash
# Makes the fresh Wine prefix that one run of the Windows host tests shares: 96 DPI, and
# windows that no window manager handles, so that Wine does not wait for one on Xvfb.
# Usage: prepare_wine_prefix.sh <prefix folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"

"$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
"$wine" wineboot --init
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
# The server writes the registry to the prefix when it ends.
"$wineserver" -w
echo "Wine prefix ready: $prefix"
