#!/bin/sh
# Installs the package in the folder $1 with apt-get, drives the installed program under
# xvfb-run (drive-installed.sh) and removes the package again. Needs root: exits with 77,
# which the test runner reports as skipped, otherwise.
set -eu
skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] ||
    skip "installing the package needs root; run the tests as root (as CI does) to include this one"
if dpkg-query -W -f='${Status}' velqorn 2>/dev/null | grep -q 'install ok installed'; then
    skip "a velqorn package is installed already; this test leaves it as it is"
fi
deb=$(realpath "$(ls "$1"/velqorn_*.deb)")
here=$(dirname "$(realpath "$0")")

export DEBIAN_FRONTEND=noninteractive
trap 'apt-get remove -y -qq -o DPkg::Lock::Timeout=300 velqorn >/dev/null 2>&1 || true' EXIT
# Without the recommended packages, so removing velqorn leaves the machine as it was.
apt-get install -y -q -o DPkg::Lock::Timeout=300 --no-install-recommends "$deb"

fail() {
    echo "FAIL: $*"
    exit 1
}
[ "$(readlink -f /usr/bin/velqorn)" = /usr/lib/velqorn/velqorn ] ||
    fail "/usr/bin/velqorn does not lead to /usr/lib/velqorn/velqorn"
[ -f /usr/lib/velqorn/Velqorn.chm ] || fail "/usr/lib/velqorn/Velqorn.chm is not installed"

xvfb-run -a -s "-screen 0 1280x1024x24" "$here/drive-installed.sh"
apt-get remove -y -q -o DPkg::Lock::Timeout=300 velqorn
trap - EXIT
echo "Installed, ran, closed with exit code 0 and removed velqorn"
