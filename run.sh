#!/usr/bin/env bash
# Builds Murmel and opens its social window in the stand-in client, against the stand-in services.
# Usage: ./run.sh [murmel-host options], for example ./run.sh --page forum
# MURMEL_HOLD=<milliseconds> has the services hold every reply that long.
# Without a display it runs on a virtual one, saves a picture of the window once the page shows its first list and
# the pictures in sight (or after 30 s at the most), and ends.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh default

# A copy of the application folder of links, so that its URL table can point at this run's services.
app=build/run/app
rm -rf build/run
mkdir -p build/run
cp -al build/app "$app"
rm -f "$app/allurl.ini"

services=
stop_services() {
    if [[ -n $services ]]; then
        kill "$services" 2>/dev/null || true
        wait "$services" 2>/dev/null || true
    fi
}
trap stop_services EXIT

# The services pick a free loopback port and write the table once they listen.
exec {ready}< <(exec build/app/murmel-services --url-table "$app/allurl.ini" --hold "${MURMEL_HOLD:-0}")
services=$!
if ! read -r -u "$ready" announcement; then
    echo "run.sh: the stand-in services did not start" >&2
    exit 1
fi
echo "$announcement"

host=("$app/murmel-host" --home build/profile "$@")
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    "${host[@]}"
else
    tools/with-display.sh "${host[@]}" --screenshot build/screenshot.png
fi
