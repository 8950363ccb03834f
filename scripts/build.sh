#!/usr/bin/env bash
# Configures and builds one preset: "default" (the 64-bit build) unless
# another is named; every deliverable, host, test and benchmark, or only the
# targets named after the preset.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
