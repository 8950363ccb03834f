#!/usr/bin/env bash
# Runs a program on an X server of its own: Xvfb picks a free display
# itself (-displayfd), so servers of tests running side by side neither
# lock nor race for a number; the program gets DISPLAY set to it, and the
# server is stopped however the program ends (exit, crash, signal,
# time-out). The screen is OWN_DISPLAY_SCREEN (default 1280x1024x24).
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX")
server=
program=

stop() {
    if [ -n "$program" ]; then kill -KILL "$program" 2>/dev/null; fi
    if [ -n "$server" ]; then
        kill -TERM "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

if [ $# -eq 0 ]; then
    echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
    exit 2
fi

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${OWN_DISPLAY_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$work/display" >"$work/server.log" 2>&1 &
server=$!

number=
read -r -t 30 number <"$work/display" || true
if [ -z "$number" ]; then
    echo "$0: the X server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi

DISPLAY=":$number" "$@" &
program=$!
wait "$program"
status=$?
program=
exit "$status"
