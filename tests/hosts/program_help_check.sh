#!/bin/sh
# A program asked for --help shows its usage on standard output and
# succeeds, with nothing on standard error, without a display and without
# making the machine root it is pointed at.
set -eu
name="$1"
program="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY WINAPI_ROOT="$scratch/root" "$program" --help \
    > "$scratch/out" 2> "$scratch/err" < /dev/null || status=$?
[ "$status" = 0 ] || { echo "$name --help ended with $status: $(cat "$scratch/err")" >&2; exit 1; }
head -n 1 "$scratch/out" | grep -q "^usage: $name " ||
    { echo "$name --help shows no usage on standard output: $(head -n 1 "$scratch/out")" >&2; exit 1; }
grep -q -- "--help" "$scratch/out" || { echo "$name's usage does not mention --help" >&2; exit 1; }
[ ! -s "$scratch/err" ] || { echo "$name --help wrote to standard error: $(cat "$scratch/err")" >&2; exit 1; }
[ ! -e "$scratch/root" ] || { echo "$name --help made a machine root" >&2; exit 1; }
