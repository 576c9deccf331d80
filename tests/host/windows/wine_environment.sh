# Sourced by the Wine scripts: one 64-bit prefix, quiet, without the .NET and HTML engines
# that Wine would otherwise offer to install.
prefix="$1"
export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
