#!/usr/bin/env bash
# Sets everything up, builds, and starts Tazmerin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null
exec build/src/ui/tazmerin "$@"
