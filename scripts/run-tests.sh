#!/usr/bin/env bash
# From a fresh machine: installs dependencies, builds, runs every test; then
# runs the tests of the 32-bit libraries and plug-ins and checks that they
# print the same job as the 64-bit build, and runs the tests that need no
# display once more under the sanitizers. The 32-bit and the sanitized
# builds compile, at a lower priority, beside the 64-bit tests, on the
# cores the tests leave idle.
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

# Waits for a build of the background chain: its log file holds its
# status line once it has ended.
wait_for_build() {
    local name="$1"
    while ! grep -q "^$name build status " "$logs/$name.log" 2>/dev/null; do
        kill -0 "$background" 2>/dev/null || break
        sleep 2
    done
    local status
    status=$(sed -n "s/^$name build status //p" "$logs/$name.log")
    if [ "$status" != 0 ]; then
        cat "$logs/$name.log"
        echo "run-tests: the $name build failed" >&2
        exit 1
    fi
}

set -m
(
    build() {
        local name="$1"
        shift
        local status=0
        nice -n 15 scripts/build.sh "$@" >"$logs/$name.log" 2>&1 || status=$?
        echo "$name build status $status" >>"$logs/$name.log"
    }
    build x86 x86
    build sanitize sanitize display_free_tests
) &
background=$!
set +m

ctest --preset default -j "$(nproc)"

wait_for_build x86
ctest --preset x86 -j "$(nproc)"
scripts/compare-x86-job.sh

# LeakSanitizer's own tracer now and then crashes at a process's exit
# ("Tracer caught signal 11") after the test has passed. When every failure
# of the sanitized run is such a crash, those tests run once more, and the
# step passes only if they pass then.
run_sanitized_tests() {
    local output="$logs/sanitize-tests.log" status=0
    ctest --preset sanitize -L display_free -j "$(nproc)" 2>&1 | tee "$output" || status=$?
    [ "$status" = 0 ] && return 0
    local failed tracer
    failed=$(wc -l <build-sanitize/Testing/Temporary/LastTestsFailed.log)
    tracer=$(grep -c "^Tracer caught signal" "$output" || true)
    if [ "$failed" -gt 0 ] && [ "$failed" -le "$tracer" ]; then
        echo "run-tests: $failed test(s) failed as LeakSanitizer's tracer crashed; running them once more"
        ctest --preset sanitize --rerun-failed
        return
    fi
    return "$status"
}

wait_for_build sanitize
run_sanitized_tests
