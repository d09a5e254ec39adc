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
node - "$work/web.json" "$desktop_ms" <<'NODE'
const fs = require("fs");
const web = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const desktop = Number(process.argv[3]);
const kib = (n) => (n / 1024).toFixed(1);
console.log("What the first page loads until the first calculator is open (gzip -9):");
for (const f of web.firstPage.files) console.log(`  ${f.path.padEnd(24)} ${String(f.bytes).padStart(8)} B, ${String(f.gzip).padStart(7)} B gzip`);
console.log(`  together: ${kib(web.firstPage.gzip)} KiB gzip; web fonts: ${web.firstPage.fonts}`);
const first = web.startup.firstCalculatorMs;
const again = web.startup.returnVisitMs;
console.log(`Start-up, median of ${web.startup.runs} runs: the desktop program's first paint ${desktop} ms;`);
console.log(`  first visit: the page ready ${web.startup.readyMs.toFixed(0)} ms, ` +
    `the first calculator open ${first.toFixed(0)} ms, ratio ${(first / desktop).toFixed(2)}x`);
console.log(`  return visit: the first calculator open ${again.toFixed(0)} ms, ratio ${(again / desktop).toFixed(2)}x`);
const single = web.singleFile;
console.log(`The single file: ${kib(single.bytes)} KiB, ${kib(single.gzip)} KiB gzip; from disk, the first calculator open ` +
    `${single.firstCalculatorMs.toFixed(0)} ms, ratio ${(single.firstCalculatorMs / desktop).toFixed(2)}x`);
console.log("Each command in the page, the core's run on the form's start texts (median of 51 batches of 20):");
const times = Object.entries(web.commandMs);
for (const [name, ms] of times) console.log(`  ${name.padEnd(28)} ${(ms * 1000).toFixed(0).padStart(6)} µs`);
console.log(`  slowest: ${Math.max(...times.map(([, ms]) => ms)).toFixed(3)} ms`);
NODE
