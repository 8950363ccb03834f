#!/usr/bin/env bash
# From a fresh machine: installs dependencies, builds, runs every test; then
# runs the tests of the 32-bit libraries and plug-ins and checks that they
# print the same job as the 64-bit build. The 32-bit build compiles, at a
# lower priority, beside the 64-bit tests, on the cores they leave idle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh

logs=$(mktemp -d)
background=
stop_background() {
    if [ -n "$background" ]; then kill -- "-$background" 2>/dev/null || true; fi
    rm -rf "$logs"
}
trap stop_background EXIT

set -m
nice -n 15 scripts/build.sh x86 >"$logs/x86-build.log" 2>&1 &
background=$!
set +m

ctest --preset default -j "$(nproc)"

x86_status=0
wait "$background" || x86_status=$?
background=
if [ "$x86_status" -ne 0 ]; then
    cat "$logs/x86-build.log"
    echo "run-tests: the 32-bit build failed" >&2
    exit "$x86_status"
fi
ctest --preset x86 -j "$(nproc)"
scripts/compare-x86-job.sh
