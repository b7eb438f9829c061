#!/bin/sh
# The program as a user starts it, on a private X server: its main window appears
# with its title and carries the program icon in all six drawn sizes (the icon is
# given after the window is made, so that Qt sends it to the display once).
#
#   check_main_window.sh PROGRAM      (run under xvfb-run; needs xwininfo and xprop)
set -u
program=$1
home=$(mktemp -d) || exit 1
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/.runtime" && chmod 700 "$home/.runtime"

HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/.runtime QT_QPA_PLATFORM=xcb \
    "$program" -o >"$home/output" 2>&1 &
pid=$!

title='Voltsmith [Brasswork series]'
window=''
tries=0
while [ -z "$window" ]; do
    window=$(xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -n 1)
    [ -n "$window" ] && break
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: no window titled '$title'"
        cat "$home/output"
        exit 1
    fi
    sleep 0.1
done

sizes=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | tr '\n' ' ')
expected='16x16 24x24 32x32 48x48 64x64 128x128 '
if [ "$sizes" != "$expected" ]; then
    echo "FAIL: the window's icon has the sizes '$sizes', not '$expected'"
    exit 1
fi
echo "PASS: '$title' shows with the icon in the sizes $sizes"
