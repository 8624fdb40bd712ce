#!/usr/bin/env bash
# Installs what is missing, then configures and builds a preset.
# Usage: tools/build.sh <preset> [cmake --build options]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build --preset "$@"
