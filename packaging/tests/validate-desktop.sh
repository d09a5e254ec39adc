#!/bin/sh
# Validates the desktop entry that the package in the folder $1 ships. Warnings and errors
# fail; hints pass, since the entry lists several main categories (Education, Science, Utility)
# on purpose.
set -eu
entry=$1/root/usr/share/applications/org.velqorn.Velqorn.desktop
report=$(desktop-file-validate "$entry" 2>&1) || status=$?
[ -z "$report" ] || echo "$report"
if [ "${status:-0}" -ne 0 ] || echo "$report" | grep -Eq ': (warning|error):'; then
    echo "FAIL: desktop-file-validate found faults in $entry"
    exit 1
fi
echo "desktop-file-validate: $entry is valid"
