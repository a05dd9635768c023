#!/usr/bin/env bash
# The library exports its public API and nothing else: every symbol of its
# dynamic table is a C function asmlib_... declared in asmlib_c.h, or belongs
# to a class or function that a public header of asmlib:: declares.
#
# exported_symbols.sh LIBRARY INCLUDE_DIR
set -euo pipefail
library=$1 include=$2
symbols=$(nm -D --defined-only -C "$library" | cut -d' ' -f3-)
[ -n "$symbols" ] || { echo "no symbols exported"; exit 1; }
status=0
while IFS= read -r symbol; do
  case $symbol in
    asmlib_*)
      grep -qw "$symbol" "$include/asmlib/asmlib_c.h" || { echo "not in asmlib_c.h: $symbol"; status=1; }
      ;;
    *asmlib::*)
      # The name right after the first asmlib:: (a class or a function).
      name=${symbol#*asmlib::}
      name=${name%%[^A-Za-z0-9_]*}
      grep -qE "(class|struct) ASMLIB_API $name\b|ASMLIB_API .*\b$name\(" "$include"/asmlib/*.h ||
        { echo "not public: $symbol"; status=1; }
      ;;
    *)
      echo "foreign symbol exported: $symbol"
      status=1
      ;;
  esac
done <<<"$symbols"
# And the public API is there.
for needed in 'asmlib::AssembleSrcWin(' 'asmlib_assemble' 'vtable for asmlib::THost'; do
  grep -qF "$needed" <<<"$symbols" || { echo "missing: $needed"; status=1; }
done
exit $status
