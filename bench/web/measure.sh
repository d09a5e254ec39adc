#!/usr/bin/env bash
# The browser edition's benchmarks beside the desktop program's start-up, in one run on this
# machine: what the first page loads (gzip -9, as a host sends it), the time from navigation
# to the first calculator open and ready in headless Chromium (a first visit and a return
# visit) against the desktop program's from process start to its first paint on a private
# Xvfb (a preloaded library ends it right after that paint), and each command's time in the
# page. Medians of several runs.
#   bench/web/measure.sh [build folder] [runs]
# The build folder (default build-test) holds the desktop program and the preloaded library;
# VELQORN_WEB_SITE names the site (default build-web/site, from ./scripts/web --build-only).
# Needs xvfb, chromium and tests/web/node_modules (./scripts/web-page-test installs them).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$source_dir/build-test}")
runs=${2:-9}
program=$build/bin/velqorn
preload=$build/bench/startup/libvelqorn_exit_after_first_paint.so
for file in "$program" "$preload"; do
    [ -e "$file" ] || { echo "no $file: build the project with its benchmarks first" >&2; exit 1; }
done
export VELQORN_WEB_SITE=${VELQORN_WEB_SITE:-$source_dir/build-web/site}
[ -f "$VELQORN_WEB_SITE/velqorn-core.wasm" ] || {
    echo "no site in $VELQORN_WEB_SITE: ./scripts/web --build-only builds it" >&2
    exit 1
}

# shellcheck source=bench/private-display.sh
source "$source_dir/bench/private-display.sh"

# The desktop program's wall time from start to its first paint, in milliseconds.
desktop_startup() {
    local started ended
    started=$(date +%s%N)
    LD_PRELOAD=$preload "$program" >/dev/null 2>&1
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000000))
}
desktop_startup >/dev/null # warms the font and file caches, as the browser's first run does
desktop_ms=$(for _ in $(seq "$runs"); do desktop_startup; done | median)

node "$source_dir/bench/web/measure.mjs" "$runs" >"$work/web.json"
node "$source_dir/bench/web/report.mjs" "$work/web.json" "$desktop_ms"
