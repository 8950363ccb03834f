#!/bin/sh
# The ps-driver program prints a document through the rendering plug-in on
# a printer of a fresh machine root: the job lands in the root's spool
# folder as one PostScript document of the pages asked for, in the PJL
# envelope. A job that cannot be spooled whole makes it fail. The check's
# driver names no plug-in of its own, so --plugin gives the built one.
set -eu
rootctl="$1"
psdriver="$2"
plugin="$3"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

"$rootctl" --root "$root" add-driver "Check Driver" config.dll printer.ppd
"$rootctl" --root "$root" add-printer "Check Printer" IP_192.0.2.9 "Check Driver"
report=$(WINAPI_ROOT="$root" "$psdriver" "Check Printer" --plugin "$plugin" --document "Check" --pages 3)
spool="$root/Windows/System32/spool/PRINTERS/00001.SPL"
case "$report" in
    "job 1: "*"$spool") ;;
    *) echo "unexpected report: $report" >&2; exit 1 ;;
esac
printf '\033%%-12345X@PJL\r\n' > "$root/opening"
printf '\033%%-12345X' > "$root/closing"
head -c 15 "$spool" | cmp -s - "$root/opening" || { echo "no PJL envelope at the start" >&2; exit 1; }
tail -c 9 "$spool" | cmp -s - "$root/closing" || { echo "no universal exit at the end" >&2; exit 1; }
grep -q '^%!PS-Adobe-3.0$' "$spool" || { echo "no PostScript header" >&2; exit 1; }
grep -q '^%%EOF$' "$spool" || { echo "no end of file comment" >&2; exit 1; }
[ "$(grep -c '^%%Page: ' "$spool")" = 3 ] || { echo "not three pages" >&2; exit 1; }

# A job the spool folder cannot take whole is no job: the program says why
# and fails, no shadow file hands the job on, and neither its spool file nor
# its entry in the printer's queue is left behind.
if (trap '' XFSZ; ulimit -f 8; WINAPI_ROOT="$root" exec "$psdriver" "Check Printer" --plugin "$plugin" --document "Too long" \
    --pages 200) \
    > "$root/report" 2> "$root/error"; then
    echo "a job that could not be spooled was reported: $(cat "$root/report")" >&2; exit 1
fi
grep -q '^ps-driver: spooling the job failed: There is not enough space on the disk\. (error 112)$' "$root/error" ||
    { echo "unexpected error: $(cat "$root/error")" >&2; exit 1; }
[ ! -s "$root/report" ] || { echo "a failed job was reported: $(cat "$root/report")" >&2; exit 1; }
[ ! -e "$root/Windows/System32/spool/PRINTERS/00002.SHD" ] || { echo "the failed job was handed on" >&2; exit 1; }
[ ! -e "$root/Windows/System32/spool/PRINTERS/00002.SPL" ] || { echo "the failed job left its spool file" >&2; exit 1; }
if grep -q '^key \\Jobs\\' "$root"/spooler/jobs/*.store; then echo "the failed job is still queued" >&2; exit 1; fi

# --help tells the usage and succeeds; a DEVMODE file that holds no whole
# DEVMODE is refused before anything is printed.
"$psdriver" --help | grep -q '^usage: ps-driver PRINTER \[--devmode FILE\]' || { echo "no usage from --help" >&2; exit 1; }
printf 'not a DEVMODE' > "$root/short.devmode"
if WINAPI_ROOT="$root" "$psdriver" "Check Printer" --devmode "$root/short.devmode" > "$root/report" 2> "$root/error"; then
    echo "a file without a DEVMODE was printed with: $(cat "$root/report")" >&2; exit 1
fi
grep -q 'holds no whole DEVMODE$' "$root/error" || { echo "unexpected error: $(cat "$root/error")" >&2; exit 1; }

# A command line that does not fit is named before the usage; a printer,
# machine root or store that is not right is named with what is wrong.
fails_with() {
    expected="$1"
    shift
    if "$@" > "$root/report" 2> "$root/error"; then
        echo "$* succeeded: $(cat "$root/report")" >&2; exit 1
    fi
    [ "$(head -n 1 "$root/error")" = "$expected" ] ||
        { printf 'expected: %s\n     got: %s\n' "$expected" "$(head -n 1 "$root/error")" >&2; exit 1; }
}
fails_with 'ps-driver: --pages takes a whole number of pages from 1, not "0"' "$psdriver" "Check Printer" --pages 0
fails_with 'ps-driver: --pages takes a whole number of pages from 1, not "abc"' "$psdriver" "Check Printer" --pages abc
fails_with 'ps-driver: --pages needs a value' "$psdriver" "Check Printer" --pages
fails_with 'ps-driver: unknown option --copies' "$psdriver" "Check Printer" --copies 2
grep -q '^usage: ps-driver PRINTER' "$root/error" || { echo "no usage after a wrong argument" >&2; exit 1; }
fails_with "ps-driver: the machine root $root has no printer \"NoSuchPrinter\"" \
    env WINAPI_ROOT="$root" "$psdriver" NoSuchPrinter
fails_with "ps-driver: there is no machine root at $root/missing (installing a driver or a printer makes one there)" \
    env WINAPI_ROOT="$root/missing" "$psdriver" "Check Printer"
[ ! -e "$root/missing" ] || { echo "printing on a missing root made it" >&2; exit 1; }
printf 'not a store\n' > "$root/spooler/printers.store"
fails_with "ps-driver: the printer \"Check Printer\" cannot be opened: the store $root/spooler/printers.store is damaged (The configuration registry database is corrupt.)" \
    env WINAPI_ROOT="$root" "$psdriver" "Check Printer"
