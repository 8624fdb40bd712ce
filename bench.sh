#!/bin/sh
# Builds the optimised programs and prints one line per figure: "name: ratio (target N)", each ratio the median of
# paired runs against its floor, measured in the same run. The build's own output goes to the error stream.
# Usage: ./bench.sh [--build-only]
set -eu
cd "$(dirname "$0")"

cmake --preset bench --log-level=WARNING >&2
cmake --build --preset bench --target murmel_app murmel-bench-feed murmel-bench-transfer murmel-bench-start >&2
if [ "${1:-}" = --build-only ]; then
    exit 0
fi

apps=build/bench/benchapps
"$apps/murmel-bench-feed/murmel-bench-feed"
"$apps/murmel-bench-transfer/murmel-bench-transfer"
"$apps/murmel-bench-start/murmel-bench-start"
