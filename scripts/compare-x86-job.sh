#!/usr/bin/env bash
# Prints the demo jobs with the 64-bit and the 32-bit build and checks that
# both wrote the same settings record, DEVMODE and spool file (PJL ticket and
# PostScript), for the plain job and for the job with tab sheets. The job id
# carries the time of printing, so it is masked.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

jobs=(job job/tabs)

for build in build build-x86; do
    "$build/hosts/demo/driver-demo" --root "$work/$build/root" --artifacts "$work/$build/job" >"$work/$build.log" ||
        { cat "$work/$build.log"; echo "compare-x86-job: the demo of $build failed" >&2; exit 1; }
    for job in "${jobs[@]}"; do
        sed -i 's/^@PJL SET DRIVERJOBID="[^"]*"/@PJL SET DRIVERJOBID="masked"/' "$work/$build/$job/job.spl"
    done
done

status=0
for job in "${jobs[@]}"; do
    for file in record.bin devmode.bin job.spl; do
        if cmp "$work/build/$job/$file" "$work/build-x86/$job/$file"; then
            echo "compare-x86-job: $job/$file is the same in both builds ($(stat -c %s "$work/build/$job/$file") bytes)"
        else
            status=1
        fi
    done
done
exit $status
