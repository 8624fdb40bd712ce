#!/bin/sh
# Builds the optimised programs and prints one line per figure: "name: ratio (target N)", each ratio the median of
# paired runs against its floor, measured in the same run. The build's own output goes to the error stream.
set -eu
cd "$(dirname "$0")"

cmake --preset bench >&2
cmake --build --preset bench -j2 --target murmel_app murmel-bench-feed murmel-bench-transfer murmel-bench-start >&2

apps=build/bench/benchapps
"$apps/murmel-bench-feed/murmel-bench-feed"
"$apps/murmel-bench-transfer/murmel-bench-transfer"
"$apps/murmel-bench-start/murmel-bench-start"
