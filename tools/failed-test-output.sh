#!/usr/bin/env bash
# Prints, for each test that failed in the last ctest run, its failure lines (or the end of its
# output when it has none, as after a crash or a timeout), so that a log cut to its end still
# says what went wrong. Usage: tools/failed-test-output.sh build/default/Testing/Temporary/LastTest.log
set -euo pipefail
log="${1:?the ctest log}"
[[ -f "$log" ]] || exit 0
awk '
function report(    i, shown, after) {
    print "== " name
    shown = 0; after = 0
    for (i = 1; i <= n && shown < 60; i++) {
        if (lines[i] ~ /Failure$|^\[  FAILED  \]|[Ss]egmentation|[Aa]bort/) {
            after = 7
        }
        if (after > 0) {
            print "   " substr(lines[i], 1, 300); shown++; after--
        }
    }
    if (shown == 0) {
        for (i = (n > 15 ? n - 14 : 1); i <= n; i++) {
            print "   " substr(lines[i], 1, 300)
        }
    }
}
/^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); n = 0; inOutput = 0; next }
/^Output:$/ { inOutput = 1; getline; next }
/^<end of output>$/ { inOutput = 0; next }
inOutput { lines[++n] = $0; next }
/^Test Failed\.$/ { report() }
' "$log"
