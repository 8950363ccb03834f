#!/bin/sh
# The user's road end to end, on a display of its own: the installer puts
# the driver and the printer into a fresh machine root, the printing
# preferences' real pages choose the paper tray and insert a tab sheet
# before page 3, Apply and OK store them, and the plain print command
# prints with them. The job must select the tray's feature code, carry the
# tab sheets' jobs and run in Ghostscript with the inserted sheet; with the
# automatic tray it must name no tray, so that the device picks one. A
# printer that ps-driver-ui --install adds prints through the plug-in too.
#
#   users_road_check.sh TOLVANE-INSTALL PACKAGE-FOLDER PREFERENCES-WALK PS-DRIVER DEVICE-PROCEDURES PS-DRIVER-UI
set -eu
install="$1"
package="$2"
walk="$3"
psdriver="$4"
procedures="$5"
psdriverui="$6"
printer=731RX-4
pages=4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export WINAPI_ROOT="$scratch/root"
# The walk picks the items by their English texts.
export LC_ALL=C.UTF-8

fail() {
    echo "users_road_check: $*" >&2
    exit 1
}

# Chooses the tray on the Paper page; further steps follow.
choose_tray() {
    tray="$1"
    shift
    timeout 100 "$walk" "$printer" --pick MAIN_BTN_PAPER PAPER_CH_INPUTSLOT "$tray" "$@" \
        > "$scratch/walk" 2> "$scratch/walk.err" || fail "the walk failed: $(cat "$scratch/walk" "$scratch/walk.err")"
}

# Prints with the plain command and leaves the spool file's path in $job.
print_plainly() {
    timeout 60 "$psdriver" "$printer" --pages "$pages" > "$scratch/print" 2> "$scratch/print.err" ||
        fail "ps-driver failed: $(cat "$scratch/print" "$scratch/print.err")"
    ! grep . "$scratch/print.err" > /dev/null || fail "ps-driver reported: $(cat "$scratch/print.err")"
    job=$(sed -n 's/^job [0-9]*: [0-9]* pieces, //p' "$scratch/print")
    [ -f "$job" ] || fail "ps-driver named no spool file: $(cat "$scratch/print")"
}

headers() { grep -ac '^%!PS-Adobe' "$job" || true; }

# The sheets Ghostscript counts running the job.
sheets() {
    gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage "$procedures" "$job" \
        -c '(%%PAGECOUNT ) print currentpagedevice /PageCount get ==' 2>&1 |
        sed -n 's/.*%%PAGECOUNT //p'
}

timeout 100 "$install" "$package" 192.0.2.7 "$printer" > "$scratch/install" 2>&1 ||
    fail "the installer failed: $(cat "$scratch/install")"

choose_tray "Tray 2" --type MAIN_BTN_TABSPPS TABSPPS_TXT_SECTIONS 3 \
    --click MAIN_BTN_TABSPPS TABSPPS_BTN_UPDATE --select MAIN_BTN_TABSPPS TABSPPS_LIST_TABTREE 0 \
    --pick MAIN_BTN_TABSPPS TABSPPS_CH_INSERT Before
grep -x 'Tabs: TABSPPS_CH_INSERT shows "Before"' "$scratch/walk" > /dev/null ||
    fail "the tab page did not take the insertion: $(cat "$scratch/walk")"
print_plainly
grep -ax '%%BeginFeature: \*InputSlot Tray2' "$job" > /dev/null || fail "the job does not select Tray2"
# The document's own job, the inserted sheet's and the tab printed on page 3.
[ "$(headers)" = 3 ] || fail "the job holds $(headers) PostScript jobs, not the document's and two tab sheets'"
if command -v gs > /dev/null; then
    [ "$(sheets)" = $((pages + 1)) ] || fail "Ghostscript runs $(sheets) sheets, not $((pages + 1))"
fi

choose_tray "Automatically Select"
print_plainly
! grep -a 'InputSlot' "$job" > /dev/null || fail "the automatic tray forces one: $(grep -a InputSlot "$job")"
[ "$(headers)" = 3 ] || fail "with the automatic tray the job holds $(headers) PostScript jobs, not 3"
# The plug-in writes the PJL envelope around every job.
export WINAPI_ROOT="$scratch/ui-root"
timeout 100 "$psdriverui" --install --cancel > "$scratch/install" 2>&1 ||
    fail "ps-driver-ui --install failed: $(cat "$scratch/install")"
print_plainly
grep -a '^@PJL ENTER LANGUAGE' "$job" > /dev/null ||
    fail "a printer of ps-driver-ui --install prints without the rendering plug-in"
echo "the user's road reached the job: Tray2, the tab sheets, and no tray for the automatic choice"
