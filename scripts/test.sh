#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, runs the whole test suite with ctest,
# and checks the formatting of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh -DTVK_WERROR=ON
status=0
(
    export QT_QPA_PLATFORM=offscreen
    cd build
    ctest --output-on-failure -j"$(nproc)"
) || status=1
scripts/check-format.sh || status=1
exit "$status"
