#!/bin/sh
# function_lengths.sh on small files, one case a row: the lines of a body,
# how its signature is written, and whether the check passes.
set -u
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# body LINES: LINES statements
body() {
  i=0
  while [ "$i" -lt "$1" ]; do
    echo "  ++count;"
    i=$((i + 1))
  done
}

# case_row NAME BODY-LINES SIGNATURE-STYLE EXPECT(pass|fail)
case_row() {
  name=$1 lines=$2 style=$3 expect=$4
  {
    echo "namespace asmlib {"
    echo
    echo "struct TShort {"
    echo "  int Inline() { return 1; }"
    echo "};"
    echo
    case $style in
      one) echo "int TThing::Count(int count) {" ;;
      two)
        echo "int TThing::Count(int count,"
        echo "                  int unused) {"
        ;;
      template)
        echo "template <typename T>"
        echo "int Count(T count) {"
        ;;
    esac
    body "$lines"
    echo "  return count;"
    echo "}"
    echo
    echo "}  // namespace asmlib"
  } >"$work/f.cpp"
  if sh "$checker" 100 "$work/f.cpp" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expect" ]; then
    echo "FAILED: $name: expected $expect, got $got:"
    cat "$work/out"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

# A one-line signature, the body and the closing brace: 100 lines in all.
case_row "100 lines" 97 one pass
case_row "101 lines" 98 one fail
case_row "signature on two lines, 100 lines" 96 two pass
case_row "signature on two lines, 101 lines" 97 two fail
case_row "after its template line, 101 lines" 98 template fail

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
