#!/usr/bin/env bash
# Makes the fresh Wine prefix that one run of the Windows host tests shares: 96 DPI, and
# windows that no window manager handles, so that Wine does not wait for one on Xvfb. Then
# starts the run's virtual display and a wine server that outlives each program, so that every
# suite after the first starts in well under a second instead of booting Wine again.
# Usage: prepare_wine_prefix.sh <prefix folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"

stop_shared_display
"$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
"$wine" wineboot --init
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
# The server writes the registry to the prefix when it ends.
"$wineserver" -w
start_shared_display
echo "Wine prefix ready: $prefix (display :$(cat "$display_file"))"
