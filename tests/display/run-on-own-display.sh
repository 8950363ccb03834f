#!/usr/bin/env bash
# Runs a program on an X server of its own: Xvfb picks a free display
# itself (-displayfd), so servers of tests running side by side neither
# lock nor race for a number; the program gets DISPLAY set to it, and the
# server is stopped however the program ends (exit, crash, signal,
# time-out). The screen is OWN_DISPLAY_SCREEN (default 1280x1024x24).
#
# A program that logs a toolkit critical (GLib's "-CRITICAL **" lines: a
# layout or ordering fault) fails, whatever its own result; its error
# output passes through as it comes and the criticals are listed again at
# the end.
#
# OWN_DISPLAY_TIME_LIMIT (seconds, unset: none) bounds the program: one
# still running then gets its threads' stacks printed (gdb) and is killed,
# so that a hang shows where it hangs instead of ending in the caller's
# silent time-out.
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX")
server=
program=
watchdog=
copier=

# Gives the server ten seconds to end on TERM, then kills it: the result is
# the program's, and a server that cannot end must not hold its caller.
stop_server() {
    kill -TERM "$server" 2>/dev/null
    local tenths
    for ((tenths = 0; tenths < 100; tenths++)); do
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$server" 2>/dev/null; then
        echo "$0: the X server did not end on TERM within 10 s; killed" >&2
        kill -KILL "$server" 2>/dev/null
    fi
    wait "$server" 2>/dev/null
}

stop() {
    if [ -n "$watchdog" ]; then
        kill -TERM "$watchdog" 2>/dev/null
        wait "$watchdog" 2>/dev/null
    fi
    if [ -n "$program" ]; then kill -KILL "$program" 2>/dev/null; fi
    if [ -n "$copier" ]; then wait "$copier" 2>/dev/null; fi
    if [ -n "$server" ]; then stop_server; fi
    rm -rf "$work"
}

# Prints the stacks of every thread of process $1, then kills it.
report_and_kill() {
    echo "$0: the program ran past OWN_DISPLAY_TIME_LIMIT=${OWN_DISPLAY_TIME_LIMIT} s; its threads:" >&2
    timeout 60 gdb -batch -nx -p "$1" -ex "thread apply all bt 30" </dev/null >&2 2>&1
    kill -KILL "$1" 2>/dev/null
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

# The program's error output goes through a copy that is kept for the
# criticals' check.
mkfifo "$work/errors"
tee "$work/errors.log" <"$work/errors" >&2 &
copier=$!
DISPLAY=":$number" "$@" 2>"$work/errors" &
program=$!
if [ -n "${OWN_DISPLAY_TIME_LIMIT:-}" ]; then
    (
        # The sleep holds none of the caller's output, so that it cannot
        # keep the caller waiting should it outlive this watch.
        trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
        sleep "$OWN_DISPLAY_TIME_LIMIT" </dev/null >/dev/null 2>&1 &
        sleeper=$!
        wait "$sleeper" && report_and_kill "$program"
    ) &
    watchdog=$!
fi
wait "$program"
status=$?
program=
wait "$copier"
copier=
if grep -q -e '-CRITICAL \*\*' "$work/errors.log"; then
    echo "$0: the program logged toolkit criticals:" >&2
    grep -e '-CRITICAL \*\*' "$work/errors.log" >&2
    if [ "$status" -eq 0 ]; then status=1; fi
fi
exit "$status"
