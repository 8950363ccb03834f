#!/usr/bin/env bash
# Fails, naming the files and lines, when a C or C++ source of the
# repository is not as clang-format 14 writes it with the repository's
# .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
