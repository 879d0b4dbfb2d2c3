#!/usr/bin/env bash
# Installs what is missing, builds, and starts the commissioner's edition.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/tvk "$@"
