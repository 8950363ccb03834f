#!/usr/bin/env bash
# From a fresh machine: installs dependencies, builds, runs the demo job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
build/hosts/demo/driver-demo "$@"
