#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Extra arguments go to ctest
# (for example: ./test.sh -L unit).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# Each step's time is printed at the end, so a slow step shows in every log.
timings=()
step_started=$SECONDS
finish_step() {
    timings+=("$(printf '%-10s %4d s' "$1" $((SECONDS - step_started)))")
    step_started=$SECONDS
}
print_timings() {
    echo "test.sh timings:"
    printf '  %s\n' "${timings[@]}"
}
trap print_timings EXIT

tools/setup.sh
finish_step set-up
cmake --preset default >/dev/null
finish_step configure
cmake --build --preset default
finish_step build

# The tests get fresh private folders each run: Qt's runtime folder, and the data folder that
# holds the support folders and the test keyring.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"; print_timings' EXIT
mkdir -p "$scratch/runtime" "$scratch/data" "$scratch/config"
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"

status=0
tools/with-secret-service.sh ctest --preset default --parallel "$(nproc)" "$@" || status=$?
if [[ "$status" -ne 0 ]]; then
    # The failures once more at the very end, where a log cut to its last lines still shows them.
    echo "What the failed tests printed:"
    tools/failed-test-output.sh build/default/Testing/Temporary/LastTest.log || true
fi
finish_step tests
exit "$status"
