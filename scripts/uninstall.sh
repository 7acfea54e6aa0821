#!/usr/bin/env bash
# Removes what `cmake --install` puts under a prefix, and nothing else: the
# list of files comes from an install of the same build tree into a scratch
# folder, so it always agrees with the install rules. DESTDIR is honoured as
# an install honours it. Usage: uninstall.sh BUILD_DIR PREFIX
set -euo pipefail

build_dir=$1
prefix=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR=$scratch cmake --install "$build_dir" --prefix "$prefix" >/dev/null
while IFS= read -r -d '' file; do
  installed=${DESTDIR:-}${file#"$scratch"}
  if [ -e "$installed" ] || [ -L "$installed" ]; then
    echo "-- Removing: $installed"
    rm -f "$installed"
  fi
done < <(find "$scratch" -type f -print0)

# The folders that hold only DrawMate's own files (share/drawmate,
# share/doc/drawmate, the command program's) go with them, when empty.
while IFS= read -r -d '' folder; do
  rmdir --ignore-fail-on-non-empty "${DESTDIR:-}${folder#"$scratch"}" 2>/dev/null || true
done < <(find "$scratch$prefix" -mindepth 1 -depth -type d -name drawmate -print0)
