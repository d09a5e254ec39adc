#!/bin/sh
# Runs inside an X server: starts the installed program through /usr/bin/velqorn, waits for its
# main window, opens the help (Alt+H, C) through xdg-open, as installed, behind a stand-in that
# records the path it is given, waits for the CHM viewer's window and closes it, and closes
# the program through its menu (Alt+F, E). The path must be the installed help file, the
# viewer must show it, and the exit code must be 0. VELQORN_DESKTOP_WAIT_SCALE (a whole
# number) stretches every wait, for a program that runs under emulation.
set -eu
scale=${VELQORN_DESKTOP_WAIT_SCALE:-1}
# On failure the screen as it was is kept beside the screenshots, with the windows showing.
fail() {
    echo "FAIL: $*"
    echo "Windows showing: $(showing_names)"
    import -window root "${VELQORN_FAILURE_SHOT:-/dev/null}" 2>/dev/null || true
    exit 1
}
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >"$work/opened"
exec /usr/bin/xdg-open "\$@"
STANDIN
chmod +x "$work/bin/xdg-open"

# Waits up to $1 tenths of a second (stretched by the scale) for the command that follows to
# succeed.
wait_for() {
    tries=$(($1 * scale))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# The windows showing on the display: the main window, and a menu while it is open.
showing() {
    xdotool search --onlyvisible --class . 2>/dev/null | wc -l
}

showing_names() {
    for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
        printf '%s "%s"; ' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

more_showing_than() {
    [ "$(showing)" -gt "$1" ]
}

# Opens a menu by its access key $1 and picks its item by the key $2 once the menu shows. A
# program that is still busy (its first start under emulation builds font caches) handles
# the keys later, so the item's key waits for the menu rather than a fixed time.
menu() {
    before=$(showing)
    xdotool key "$1"
    wait_for 300 more_showing_than "$before" || fail "no menu opened after $1"
    echo "After $1: $(showing_names)"
    xdotool key "$2"
}

# timeout ends a program that the keys failed to close, with the status 124.
PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb timeout $((60 * scale)) /usr/bin/velqorn &
pid=$!
window=$(timeout $((30 * scale)) xdotool search --sync --onlyvisible --name '^Velqorn数学物理计算工具2021$' |
    head -n 1) || true
[ -n "$window" ] || fail "the main window \"Velqorn数学物理计算工具2021\" did not appear"
echo "Main window: $window"
timeout $((10 * scale)) xdotool windowfocus --sync "$window" || fail "the main window took no focus"

menu alt+h c
wait_for 100 test -s "$work/opened" || fail "the help command did not call xdg-open"
opened=$(cat "$work/opened")
[ "$opened" = /usr/lib/velqorn/Velqorn.chm ] ||
    fail "the help command opened \"$opened\", not /usr/lib/velqorn/Velqorn.chm"
echo "Help opened: $opened"
viewer_shows() {
    viewer=$(xdotool search --onlyvisible --name 'xCHM' 2>/dev/null | head -n 1)
    [ -n "$viewer" ]
}
wait_for 300 viewer_shows || fail "no window of the CHM viewer xCHM showed the help"
echo "The viewer shows it: \"$(xdotool getwindowname "$viewer")\""
xdotool windowkill "$viewer"
viewer_gone() { ! viewer_shows; }
wait_for 100 viewer_gone || fail "the viewer's window did not close"
xdotool windowfocus --sync "$window" 2>/dev/null || true

menu alt+f e
status=0
wait "$pid" || status=$?
pid=
[ $status -ne 124 ] || fail "the program did not end after 文件&Files, 退出本软件&Exit"
[ $status -eq 0 ] || fail "the program ended with exit code $status"
echo "Closed through the menu with exit code 0"
