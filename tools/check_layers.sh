#!/usr/bin/env bash
# The include directions of the core: model/ includes only model/; shell/
# (outside shell/gui) never includes formats/; the core never includes the
# GUI or Qt. Prints each include that breaks them and fails.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
check() {  # folder files, forbidden include pattern, rule
  local found
  found=$(grep -nE "$2" $1 2>/dev/null)
  if [ -n "$found" ]; then
    echo "$3:"
    echo "$found"
    status=1
  fi
}
check "model/*.h model/*.cpp" '#include "(formats|shell|display)/' "model/ includes only model/"
check "shell/*.h shell/*.cpp" '#include "(formats|display)/' "shell/ does not include formats/"
check "model/* formats/* shell/*.h shell/*.cpp" '#include <Q|#include "display/|#include "shell/gui/' \
  "the core includes no Qt and no GUI"
exit $status
