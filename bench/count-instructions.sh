#!/bin/sh
# Instructions per call of each conversion, extended operation and command in
# velqorn_bench, counted by callgrind, and the ratios of ours to the C library's (reading
# and storing a number among them) and of the extended type to long double. Each command is
# counted in a run of its own benchmark (they share one function). Unlike times, the counts
# do not depend on the load of the machine.
# Usage: bench/count-instructions.sh [build folder]   (needs valgrind)
set -eu
bench=${1:-build}/bench/velqorn_bench
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# The instructions per call of every Call... function that the run with the options given
# ran, each named by its name after Call, or by $1 for CallCommand.
per_call() {
    local command=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$bench" --benchmark_min_time=0.05 \
        "$@" >/dev/null 2>&1
    # In the caller tree each function's block lists its callers with their call counts
    # ("(123x)"), then the function itself with its inclusive cost.
    callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$out" |
        awk -v command="$command" '
    /^ *$/ { calls = 0; next }
    / < / { if (match($0, /\(([0-9,]+)x\)/)) { n = substr($0, RSTART + 1, RLENGTH - 3);
                                                gsub(",", "", n); calls += n }; next }
    / \* / && match($0, /::Call[A-Za-z0-9]+\(/) {
        name = substr($0, RSTART + 6, RLENGTH - 7)
        if (name == "Command") name = command
        cost = $1; gsub(",", "", cost)
        if (calls > 0) printf "%s %.0f\n", name, cost / calls
        calls = 0
    }'
}

{
    per_call "" --benchmark_filter=-Command/
    for command in $("$bench" --benchmark_list_tests | grep '^Command/'); do
        per_call "$command" "--benchmark_filter=^$command\$"
    done
} | awk '
    { per[$1] = $2 }
    END {
        for (name in per) printf "%-12s %8.0f instructions per call\n", name, per[name]
        if (per["Snprintf"] > 0)
            printf "FloatToStr / snprintf(\"%%.15G\"): %.2f\n", per["FloatToStr"] / per["Snprintf"]
        if (per["Strtod"] > 0)
            printf "StrToFloat / strtod: %.2f\n", per["StrToFloat"] / per["Strtod"]
        if (per["StrtodFullDigits"] > 0)
            printf "read and store / strtod (15 digits, 1E-30 to 1E30): %.2f\n",
                per["ReadAndStore"] / per["StrtodFullDigits"]
        for (name in per)
            if (name ~ /^Extended/ && per["LongDouble" substr(name, 9)] > 0)
                printf "%s / long double: %.0f\n", name, per[name] / per["LongDouble" substr(name, 9)]
    }' | sort
