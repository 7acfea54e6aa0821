#!/usr/bin/env bash
# Fails, naming the files, when a C++ source file of the repository is not as
# clang-format (with the repository's .clang-format) leaves it. Usage:
# check-format.sh [TOP]; scripts/format.sh mends them.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
formatter=$(command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
unformatted=()
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: not formatted (run scripts/format.sh): ${unformatted[*]}" >&2
  exit 1
fi
