#!/usr/bin/env bash
# Configures and builds every deliverable, host, test and benchmark of one
# preset: "default" (the 64-bit build) unless another is named.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
