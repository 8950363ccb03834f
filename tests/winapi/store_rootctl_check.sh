#!/bin/sh
# rootctl shows and edits a machine root: what it sets, it reads back, and
# the access it grants is what the spooler enforces.
set -eu
rootctl="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
run() { "$rootctl" --root "$root" "$@"; }
expect() {
    if [ "$1" != "$2" ]; then
        printf 'expected: %s\n     got: %s\n' "$2" "$1" >&2
        exit 1
    fi
}

run add-driver "Check Driver" /nowhere/config.dll
run add-printer "Check Printer" IP_192.0.2.9 "Check Driver"
run set-data "Check Printer" DsDriver printBinNames multi_sz "Tray 1" "Tray 2"
expect "$(run get-data "check printer" DsDriver printBinNames)" "$(printf 'multi_sz\t["Tray 1", "Tray 2"]')"
run set-data "Check Printer" PrinterDriverData Count dword 0x2A
expect "$(run get-data "Check Printer" PrinterDriverData Count)" "$(printf 'dword\t42 (0x2A)')"

run access "Check Printer" use
expect "$(run printers)" "$(printf 'Check Printer\tport IP_192.0.2.9\tdriver Check Driver\tattributes 0x40\taccess use')"
if run set-data "Check Printer" PrinterDriverData Count dword 1 2>/dev/null; then
    echo "a printer with use access took a write" >&2
    exit 1
fi
expect "$(run get-data "Check Printer" PrinterDriverData Count)" "$(printf 'dword\t42 (0x2A)')"

name=$(printf 'Gr\303\274\303\237e')
run reg set 'HKCU\Software\Check' Name sz "$name"
expect "$(run reg get 'HKCU\Software\Check' Name)" "$(printf 'sz\t"%s"' "$name")"
run reg delete-value 'HKCU\Software\Check' Name
if run reg get 'HKCU\Software\Check' Name 2>/dev/null; then
    echo "a deleted value was still there" >&2
    exit 1
fi
