#!/usr/bin/env bash
# The cost of starting the calculator, against the floor of its main window alone
# (velqorn_startup_floor), from process start to the first paint of the maximized main
# window on a private X server (Xvfb). Both programs run unchanged; a preloaded library
# ends each right after that paint. Prints the instructions (callgrind) and the peak
# resident memory (/usr/bin/time), the median of several runs each, and the two ratios.
#   bench/startup/measure.sh [build folder] [runs]     (needs xvfb, valgrind, time)
set -euo pipefail
build=$(realpath "${1:-build-test}")
runs=${2:-5}
program=$build/bin/velqorn
floor=$build/bench/startup/velqorn_startup_floor
preload=$build/bench/startup/libvelqorn_exit_after_first_paint.so
for file in "$program" "$floor" "$preload"; do
    [ -e "$file" ] || { echo "no $file: build the project with its benchmarks first" >&2; exit 1; }
done
for tool in Xvfb valgrind /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

# shellcheck source=bench/private-display.sh
source "$(dirname "$0")/../private-display.sh"

# Instructions of one run, counted by callgrind over the whole process.
instructions() {
    local out=$work/callgrind.out
    LD_PRELOAD=$preload valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1
    sed -n 's/^totals: *//p' "$out"
}

# Peak resident memory of one run, in KiB.
peak_memory() {
    LD_PRELOAD=$preload /usr/bin/time -f %M -o "$work/time" "$1" >/dev/null 2>&1
    cat "$work/time"
}

# One run of each first, so that both find the font and file caches warm.
LD_PRELOAD=$preload "$floor" >/dev/null 2>&1
LD_PRELOAD=$preload "$program" >/dev/null 2>&1

declare -A result
for name in program floor; do
    binary=$program
    [ $name = floor ] && binary=$floor
    result[$name.instructions]=$(for _ in $(seq "$runs"); do instructions "$binary"; done | median)
    result[$name.memory]=$(for _ in $(seq "$runs"); do peak_memory "$binary"; done | median)
done

awk -v pi="${result[program.instructions]}" -v fi="${result[floor.instructions]}" \
    -v pm="${result[program.memory]}" -v fm="${result[floor.memory]}" -v runs="$runs" 'BEGIN {
    printf "Start-up to the first paint on Xvfb, median of %d runs\n", runs
    printf "%-10s %14s %16s\n", "", "instructions", "peak memory"
    printf "%-10s %13.1fM %12.1f MiB\n", "velqorn", pi / 1e6, pm / 1024
    printf "%-10s %13.1fM %12.1f MiB\n", "floor", fi / 1e6, fm / 1024
    printf "%-10s %13.2fx %15.2fx\n", "ratio", pi / fi, pm / fm
}'
