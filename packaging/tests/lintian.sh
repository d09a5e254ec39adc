#!/bin/sh
# Runs lintian on the package in the folder $1. Errors fail; every other tag must be named at
# the start of a line of the notes file $2, which says why it remains.
set -eu
deb=$(ls "$1"/velqorn_*.deb)
notes=$2
output=$(mktemp)
trap 'rm -f "$output"' EXIT
lintian --display-info --display-experimental --pedantic --tag-display-limit 0 --fail-on none \
    "$deb" >"$output" 2>&1 || {
    cat "$output"
    echo "FAIL: lintian did not run"
    exit 1
}
report=$(grep -v '^running with root privileges' "$output" || true)
[ -z "$report" ] || echo "$report"

failed=0
if echo "$report" | grep -q '^E: '; then
    echo "FAIL: lintian reports errors"
    failed=1
fi
for tag in $(echo "$report" | sed -n 's/^[WIPX]: velqorn[^:]*: \([a-z0-9.+-]*\).*/\1/p' | sort -u); do
    if ! grep -q "^$tag " "$notes"; then
        echo "FAIL: lintian tag $tag is not explained in $notes"
        failed=1
    fi
done
[ $failed -ne 0 ] || echo "lintian: no errors, every other tag explained in $notes"
exit $failed
