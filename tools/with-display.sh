#!/usr/bin/env bash
# Runs a command on an X server of its own. The server picks a free display itself, so parallel runs never race.
set -euo pipefail

exec {announcement}< <(exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server"; wait "$server"' EXIT
read -r -u "$announcement" display

DISPLAY=":$display" QT_QPA_PLATFORM=xcb MURMEL_PRIVATE_DISPLAY=1 "$@"
