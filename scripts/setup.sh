#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), then configures and builds TVK into build/.
# Arguments are passed on to the configuration (the test command adds -DTVK_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

# chromium: the test suite's browser check reads the written pages in headless Chromium.
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang-format chromium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"$(nproc)"
