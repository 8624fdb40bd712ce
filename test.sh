#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# Usage: ./test.sh [default|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=default
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
