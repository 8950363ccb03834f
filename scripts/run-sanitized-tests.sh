#!/usr/bin/env bash
# Builds the test programs that need no display with the sanitize preset
# (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer) and runs
# their tests with the preset's sanitizer options. The programs are those
# that tests/CMakeLists.txt registers with add_folder_tests: the target
# display_free_tests builds them, and their entries carry the label
# display_free. JOBS sets the parallel level (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
scripts/build.sh sanitize display_free_tests
ctest --preset sanitize -L display_free -j "$jobs"
