#!/usr/bin/env bash
# The settings' kill campaign: every start and save of the scenarios in
# tests/settings/kill_campaign.cpp killed just before and just after each
# file operation it makes, each run in a process of its own; after each, the
# next start runs on what was left. Prints the runs, the torn files, the
# user's bytes lost and the backups a run leaves, per scenario, and fails
# when a file was torn or a byte lost. Not part of scripts/test.sh (it takes
# a while: each kill syncs the files it wrote).
#   scripts/settings_kill_campaign.sh [-v]   (-v names every failing run)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null
cmake --build build --target taz_settings_kill_campaign
build/tests/settings/taz_settings_kill_campaign "$@"
