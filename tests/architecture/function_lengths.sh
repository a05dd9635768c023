#!/bin/sh
# Fails when a function of the given C++ files runs past LIMIT lines, from
# the first line of its signature to its closing brace, and names each.
# The files are as clang-format lays them out: a function defined outside
# its class starts in column 1 and its closing brace stands in column 1.
# Usage: function_lengths.sh LIMIT FILE...
set -u
limit=$1
shift
status=0
for file in "$@"; do
  found=$(awk -v limit="$limit" '
    inbody {
      if (/^\}/) {
        n = NR - start + 1
        if (n > limit) print FILENAME ":" start ": " n " lines: " signature
        inbody = 0; start = 0
      }
      next
    }
    /^(namespace|class|struct|enum|union|extern|typedef|using|template|static_assert)( |\(|$)/ {
      start = 0; next
    }
    start == 0 && /^[A-Za-z_~]/ && !/;$/ && !/= *\{$/ { start = NR; signature = $0 }
    start != 0 && /\{$/ { inbody = 1; next }
    start != 0 && (/;$/ || /^$/) { start = 0 }
  ' "$file")
  if [ -n "$found" ]; then
    echo "$found"
    status=1
  fi
done
exit $status
