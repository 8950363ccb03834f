#!/usr/bin/env bash
# From a fresh machine: installs dependencies, builds, runs every test; then
# builds the 32-bit libraries and plug-ins, runs their tests and checks that
# they print the same job as the 64-bit build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
ctest --preset default -j "$(nproc)"
scripts/build.sh x86
ctest --preset x86 -j "$(nproc)"
scripts/compare-x86-job.sh
