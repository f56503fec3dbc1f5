#!/usr/bin/env bash
# Fails when a C or C++ file of the repository does not match .clang-format.
# `scripts/check_format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "Formatting differs from .clang-format: run scripts/check_format.sh --fix" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files match .clang-format"
