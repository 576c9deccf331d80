#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, started and able to take clients before the
# command starts, and ended after it. Ends with the command's exit code.
# Usage: tools/with-virtual-display.sh [--screen WxHxD] command [arguments...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

screen=1600x900x24
if [ "${1:-}" = "--screen" ]; then
    screen="$2"
    shift 2
fi
trap stop_virtual_display EXIT
# The display's clean-up also when CTest or a user ends the run.
trap 'exit 143' TERM
trap 'exit 130' INT
start_virtual_display "$screen" || exit 1
DISPLAY="$virtual_display" "$@"
