#!/bin/sh
# tools/check-layers on small trees of three layers (low, mid, high), one
# case a row: the include that src/mid/m.cpp adds, whether the check passes,
# and a text its complaint must hold.
set -u
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/tools" "$work/tree/docs" "$work/tree/src/low" "$work/tree/src/mid" \
    "$work/tree/src/high" "$work/tree/include/lib"
  cp "$checker" "$work/tree/tools/check-layers"
  cat >"$work/tree/docs/architecture.md" <<'DOC'
| Layer | Directory | Owns |
|---|---|---|
| 1 | `low` | a |
| 2 | `mid` | b |
| 3 | `high` | c |
DOC
  echo 'file(CONFIGURE OUTPUT ${ASMLIB_GENERATED_DIR}/mid/table_text.h CONTENT "")' \
    >"$work/tree/CMakeLists.txt"
  : >"$work/tree/src/low/l.h"
  : >"$work/tree/src/mid/m.h"
  : >"$work/tree/src/high/h.h"
  : >"$work/tree/include/lib/api.h"
}

# case_row NAME INCLUDE EXPECT(pass|fail) TEXT
case_row() {
  name=$1 include=$2 expect=$3 text=$4
  tree
  printf '#include "%s"\n' "$include" >"$work/tree/src/mid/m.cpp"
  [ "$name" = "unlisted directory" ] && mkdir -p "$work/tree/src/extra" &&
    : >"$work/tree/src/extra/e.cpp"
  if sh "$work/tree/tools/check-layers" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expect" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$work/out"; }; then
    echo "FAILED: $name: expected $expect with \"$text\", got $got:"
    cat "$work/out"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

case_row "downwards" "low/l.h" pass ""
case_row "own directory" "mid/m.h" pass ""
case_row "public header" "lib/api.h" pass ""
case_row "declared generated header" "mid/table_text.h" pass ""
case_row "upwards" "high/h.h" fail 'mid (layer 2) may not include high (layer 3)'
case_row "missing header" "low/none.h" fail 'which is not under src/'
case_row "undeclared generated header" "mid/other_text.h" fail 'which is not under src/'
case_row "unlisted directory" "low/l.h" fail 'src/extra has no layer'

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
