#!/usr/bin/env bash
# Checks that every source file is formatted as the tree's .clang-format says; names the ones that
# are not. Reformat with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
find src app tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run --Werror
