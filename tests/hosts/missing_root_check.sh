#!/bin/sh
# A command that only looks at or changes what a machine root holds fails
# with a clear error for a missing root and leaves it missing; the commands
# that install make it.
set -eu
rootctl="$1"
psdriverui="$2"
preferenceswalk="$3"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
missing="$scratch/missing"
expected="there is no machine root at $missing (installing a driver or a printer makes one there)"

refuses() {
    name="$1"
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" > "$scratch/out" 2> "$scratch/err" < /dev/null || status=$?
    [ "$status" = 1 ] || { echo "$* ended with $status, not 1: $(cat "$scratch/err")" >&2; exit 1; }
    [ "$(cat "$scratch/err")" = "$name: $expected" ] ||
        { printf '%s\n expected: %s: %s\n      got: %s\n' "$*" "$name" "$expected" "$(cat "$scratch/err")" >&2; exit 1; }
    [ ! -e "$missing" ] || { echo "$* made the missing root" >&2; exit 1; }
}

refuses rootctl "$rootctl" --root "$missing" path
refuses rootctl "$rootctl" --root "$missing" printers
refuses rootctl "$rootctl" --root "$missing" forms
refuses rootctl "$rootctl" --root "$missing" data "Check Printer"
refuses rootctl "$rootctl" --root "$missing" get-data "Check Printer" PrinterDriverData Count
refuses rootctl "$rootctl" --root "$missing" set-data "Check Printer" PrinterDriverData Count dword 1
refuses rootctl "$rootctl" --root "$missing" delete-data "Check Printer" PrinterDriverData Count
refuses rootctl "$rootctl" --root "$missing" remove-printer "Check Printer"
refuses rootctl "$rootctl" --root "$missing" access "Check Printer" use
refuses rootctl "$rootctl" --root "$missing" reg list HKCU
refuses rootctl "$rootctl" --root "$missing" reg get 'HKCU\Software\Check' Name
refuses rootctl "$rootctl" --root "$missing" reg delete-key 'HKCU\Software\Check'
refuses ps-driver-ui "$psdriverui" --root "$missing"
refuses ps-driver-ui "$psdriverui" --root "$missing" --printer "Check Printer" --list-pages
refuses preferences-walk env WINAPI_ROOT="$missing" "$preferenceswalk" "Check Printer"

# Installing is what makes a root.
"$rootctl" --root "$missing" add-driver "Check Driver" config.dll
[ -d "$missing" ] || { echo "add-driver made no root" >&2; exit 1; }
[ "$("$rootctl" --root "$missing" path)" = "$missing" ] || { echo "path names another root" >&2; exit 1; }
rm -rf "$missing"
"$rootctl" --root "$missing" reg set 'HKCU\Software\Check' Name sz value
[ -d "$missing" ] || { echo "reg set made no root" >&2; exit 1; }
