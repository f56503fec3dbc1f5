#!/usr/bin/env bash
# Prints the build dependencies of debian/control, one package a line, once
# each, without versions, architectures and build profiles, and without
# debhelper (which only the package build needs): the one list of what
# building Tazmerin needs, for setup.sh and package.sh alike.
set -euo pipefail
cd "$(dirname "$0")/.."

awk '
  /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") }
  on && /^[^ \t]/ && !/^Build-Depends:/ { on = 0 }
  on { print }
' debian/control | tr ',' '\n' | sed 's/([^)]*)//g; s/|.*//; s/\[[^]]*\]//g; s/<[^>]*>//g; s/:[a-z]*//' |
  tr -d ' \t' | grep -v '^$' | grep -v '^debhelper-compat$' | awk '!seen[$0]++'
