#!/usr/bin/env bash
# Sets everything up, builds, and starts Tazmerin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null
if [ -x build/src/ui/tazmerin ]; then
  exec build/src/ui/tazmerin "$@"
fi
# Until the desktop window lands: a demonstration of the conversion engine.
conv=build/src/cli/tazmerin-convert
echo "5 miles in metres:        $($conv 5 miles 'm(meter)')"
echo "0 Celcius in kelvin:      $($conv 0 Celcius 'K(Kelvin)')"
echo "1 acre in square metres:  $($conv 1 acre 'square meter')"
echo "1 坪 in 平方ﾒｰﾄﾙ:           $($conv 1 坪 平方ﾒｰﾄﾙ)"
