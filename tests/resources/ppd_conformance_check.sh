#!/bin/sh
# The printer description passes cupstestppd (Debian package cups-client,
# installed by scripts/install-dependencies.sh). Without the program the
# check is skipped, with exit code 77.
set -eu
ppd="$1"
if ! command -v cupstestppd >/dev/null 2>&1; then
    echo "cupstestppd is not installed (Debian package cups-client): $ppd is not checked"
    exit 77
fi
cupstestppd "$ppd"
