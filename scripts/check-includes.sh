#!/usr/bin/env bash
# Refuses an include that would get round the layers. The build lets a file
# reach a layer's headers only as "LAYER/header.h" through the include folder
# of a library it links; an include with a folder of its own ("../platform/
# terminal.h", "screen.h" found beside the file) would bypass that, so every
# quoted include of the program's sources must be of the first form, with
# no "..". Usage: check-includes.sh FILE_OR_FOLDER...
set -euo pipefail
[ $# -gt 0 ] || set -- "$(dirname "$0")/../src"
status=0
while IFS= read -r -d '' file; do
  while IFS= read -r hit; do
    echo "check-includes: $file:$hit: include a layer's header as \"LAYER/header.h\"" >&2
    status=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
           grep -vE '"[a-z_]+/[A-Za-z0-9_]+\.h"' | cut -d: -f1 || true)
done < <(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $status
