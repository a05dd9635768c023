#!/bin/bash
# Times picmac against gpasm and against the I/O floor (io_floor: a
# program that reads the source and writes outputs of picmac's sizes and
# does nothing else) on generated PIC16C71 programs of 1,000 to 64,000
# lines, in picmac's own syntax and in the gpasm syntax, and on generated
# PIC18F452 programs in the gpasm syntax, and prints a table of the results
# for each; with a fourth argument, also writes those tables into the given
# Markdown file between the lines <!-- bench:begin --> and <!-- bench:end -->.
#
#   bench/run.sh PICMAC GEN_PROGRAM IO_FLOOR [docs/performance.md]
#
# Environment: BENCH_RUNS (timed runs per program and tool, default 15,
# at least 10), BENCH_SIZES (default "1000 4000 16000 64000"),
# BENCH_PIC18_SIZES (the PIC18 programs, default "4000 64000"),
# BENCH_MEMORY_LINES (the program whose peak memory is measured, default
# 10000000; 0 measures none).
#
# Both assemblers get the same file and write all their outputs (picmac:
# .OBJ .LST .ERR .COD; gpasm: .hex .lst .err .cod).  On the programs in
# picmac's syntax gpasm runs with -w 2: beyond the 16C71's 1K words it
# would print a warning for every instruction, and picmac has no such
# message to print.  The programs in the gpasm syntax turn that warning
# off themselves (ERRORLEVEL -220), for both assemblers.
set -eu

usage="usage: run.sh PICMAC GEN_PROGRAM IO_FLOOR [DOC]"
picmac=${1:?$usage}
gen=${2:?$usage}
floor=${3:?$usage}
doc=${4:-}
runs=${BENCH_RUNS:-15}
sizes=${BENCH_SIZES:-"1000 4000 16000 64000"}
pic18_sizes=${BENCH_PIC18_SIZES:-"4000 64000"}
memory_lines=${BENCH_MEMORY_LINES:-10000000}
[ "$runs" -ge 10 ] || { echo "BENCH_RUNS must be at least 10" >&2; exit 64; }

for tool in gpasm hyperfine valgrind; do
  command -v "$tool" >/dev/null || {
    echo "bench: $tool is not installed (apt-get install -y gputils hyperfine valgrind)" >&2
    exit 1
  }
done
picmac=$(cd "$(dirname "$picmac")" && pwd)/$(basename "$picmac")
gen=$(cd "$(dirname "$gen")" && pwd)/$(basename "$gen")
floor=$(cd "$(dirname "$floor")" && pwd)/$(basename "$floor")
[ -z "$doc" ] || doc=$(cd "$(dirname "$doc")" && pwd)/$(basename "$doc")

work=$(mktemp -d "${TMPDIR:-/tmp}/picmac-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The commands of each syntax: picmac's own (the processor on the command
# line) and the gpasm syntax (LIST P= in the program).
pic_cmd() {
  case $2 in
    gpasm | pic18) echo "$picmac -q --syntax=gpasm $1.asm" ;;
    *) echo "$picmac -q -p 16C71 $1.asm" ;;
  esac
}
gp_cmd() {
  case $2 in
    gpasm | pic18) echo "gpasm $1.asm -o $1.hex" ;;
    *) echo "gpasm -w 2 -p p16c71 $1.asm -o $1.hex" ;;
  esac
}

# The floor's command: the source read, and each output of picmac's run
# written again under another name with the same size (run it right after
# picmac: in the gpasm syntax gpasm's outputs have the same names).
floor_cmd() {
  local exts ext cmd="$floor $1.asm"
  case $2 in
    gpasm | pic18) exts="lst hex err cod" ;;
    *) exts="LST OBJ ERR COD" ;;
  esac
  for ext in $exts; do
    cmd="$cmd floor.$ext $(cat "$1.$ext" 2>/dev/null | wc -c | tr -d ' ')"
  done
  echo "$cmd"
}

# Instructions executed by one run, as callgrind counts them.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

# The median wall time of each command in seconds, one per line.
medians() {
  hyperfine -N --style none --warmup 2 --runs "$runs" --export-csv times.csv "$@" >/dev/null
  awk -F, 'NR > 1 { print $4 }' times.csv
}

rows_picmac=""
rows_gpasm=""
rows_pic18=""
add_row() {  # name lines syntax
  local name=$1 lines=$2 syntax=$3
  $(pic_cmd "$name" "$syntax") >/dev/null 2>&1 ||
    { echo "bench: picmac does not assemble $name.asm cleanly" >&2; exit 1; }
  local floored
  floored=$(floor_cmd "$name" "$syntax")
  $floored || { echo "bench: the floor fails on $name.asm" >&2; exit 1; }
  $(gp_cmd "$name" "$syntax") >/dev/null 2>&1 ||
    { echo "bench: gpasm does not assemble $name.asm cleanly" >&2; exit 1; }
  if [ "$syntax" = pic18 ]; then
    # The gpasm syntax's object file is gpasm's byte for byte.
    "$picmac" -q --syntax=gpasm -o "$name.picmac.hex" "$name.asm" >/dev/null 2>&1
    cmp -s "$name.picmac.hex" "$name.hex" ||
      echo "bench: note: the two object files of $name.asm differ" >&2
  elif command -v gpdasm >/dev/null &&
     ! cmp -s <(gpdasm -p p16c71 "$name.OBJ") <(gpdasm -p p16c71 "$name.hex"); then
    echo "bench: note: the two object files of $name.asm differ" >&2
  fi
  # One hyperfine run for all the commands of a row, so that their ratios
  # come from the same load of the machine: picmac, gpasm, the floor,
  # picmac without -q (stderr is no terminal there) and /bin/true.
  local loud
  loud=$(pic_cmd "$name" "$syntax" | sed 's/ -q / /')
  local t
  t=$(medians "$(pic_cmd "$name" "$syntax")" "$(gp_cmd "$name" "$syntax")" \
              "$floored" "$loud" /bin/true)
  local tp tg tf tl tt
  tp=$(echo "$t" | sed -n 1p)
  tg=$(echo "$t" | sed -n 2p)
  tf=$(echo "$t" | sed -n 3p)
  tl=$(echo "$t" | sed -n 4p)
  tt=$(echo "$t" | sed -n 5p)
  local ip ig il
  ip=$(instructions $(pic_cmd "$name" "$syntax"))
  ig=$(instructions $(gp_cmd "$name" "$syntax"))
  il=$(instructions $loud)
  local row="$lines $tp $tg $ip $ig $tf $tl $il $tt"$'\n'
  case $syntax in
    gpasm) rows_gpasm="$rows_gpasm$row" ;;
    pic18) rows_pic18="$rows_pic18$row" ;;
    *) rows_picmac="$rows_picmac$row" ;;
  esac
  awk -v n="$lines" -v p="$tp" -v g="$tg" -v f="$tf" -v s="$syntax" \
    'BEGIN { printf "bench: %s syntax, %d lines: picmac %.2f ms, gpasm %.2f ms, floor %.2f ms\n", s, n, p * 1000, g * 1000, f * 1000 }' >&2
}

printf '\tORG\t0x00\n\tNOP\n\tEND\n' > startup.asm
add_row startup 3 picmac
printf '\tLIST\tP=16C71\n\tNOP\n\tEND\n' > startup_gpasm.asm
add_row startup_gpasm 3 gpasm
for n in $sizes; do
  "$gen" "$n" > "prog$n.asm"
  add_row "prog$n" "$(wc -l < "prog$n.asm" | tr -d ' ')" picmac
  "$gen" --gpasm "$n" > "gprog$n.asm"
  add_row "gprog$n" "$(wc -l < "gprog$n.asm" | tr -d ' ')" gpasm
done
for n in $pic18_sizes; do
  "$gen" --pic18 "$n" > "pprog$n.asm"
  add_row "pprog$n" "$(wc -l < "pprog$n.asm" | tr -d ' ')" pic18
done

table() {  # rows
  printf '%s' "$1" | awk '
  function group(n,   s) {  # 1234567 -> 1,234,567
    s = sprintf("%.0f", n)
    while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
    return s
  }
  BEGIN {
    print "| Lines | picmac median | gpasm median | floor median | picmac / gpasm | picmac / floor | picmac per line | picmac instructions | gpasm instructions | instructions picmac / gpasm |"
    print "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  }
  {
    label = ($1 == 3) ? "3 (startup)" : group($1)
    perline = ($1 == 3) ? "–" : sprintf("%.2f µs", $2 / $1 * 1e6)
    printf "| %s | %.2f ms | %.2f ms | %.2f ms | %.2f | %.2f | %s | %s | %s | %.2f |\n",
           label, $2 * 1000, $3 * 1000, $6 * 1000, $2 / $3, $2 / $6, perline, group($4), group($5), $4 / $5
  }'
}

verdict() {  # rows what gpasm-target floor-target
  printf '%s' "$1" | awk -v what="$2" -v tg="$3" -v tf="$4" '
  function say(text, value, target) {
    printf "- %s: %s: %.2f (target at most %s): %s\n", what, text, value, target,
           value <= target ? "met" : "missed"
  }
  $1 == 3 { startup = ($2 - $9) * 1000 }
  $1 >= 3900 && $1 <= 4100 { r4 = $2 / $3; p4 = $2 / $1 }
  $1 >= 63000 && $1 <= 65000 { p64 = $2 / $1; f64 = $2 / $6; lw = $7 / $2; li = $8 / $4 }
  END {
    if (startup != "") say("an empty program'"'"'s run beyond /bin/true, ms", startup, 1.2)
    if (p4 == "") exit
    say("picmac / gpasm at 4,000 lines", r4, tg)
    if (p64 == "") exit
    say("picmac / the I/O floor at 64,000 lines", f64, tf)
    say("picmac per line at 64,000 lines / at 4,000 lines", p64 / p4, 1.5)
    say("instructions without -q / with -q at 64,000 lines (stderr no terminal)", li, 1.03)
    printf "- %s: wall time without -q / with -q at 64,000 lines: %.2f\n", what, lw
  }'
}

# The PIC18's ratios to gpasm beside the 14-bit program's in the gpasm
# syntax, by wall time and by instructions, at each size both have.
pic18_verdict() {  # pic18-rows gpasm-rows
  printf '%s\n%s' "$1" "$2" | awk -v n18="$(printf '%s' "$1" | wc -l)" '
  function group(n,   s) {
    s = sprintf("%.0f", n)
    while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
    return s
  }
  NR <= n18 { t18[$1] = $2 / $3; i18[$1] = $4 / $5; next }
  $1 > 3 { t14[$1] = $2 / $3; i14[$1] = $4 / $5 }
  END {
    for (lines in t18) {
      near = ""
      for (l in t14) if (l - lines < 100 && lines - l < 100) near = l
      if (near == "") continue
      printf "- the PIC18 in the gpasm syntax: picmac / gpasm at %s lines: %.2f (the 14-bit program'"'"'s: %.2f); by instructions %.3f (the 14-bit program'"'"'s: %.3f): %s\n",
             group(lines), t18[lines], t14[near], i18[lines], i14[near],
             i18[lines] <= i14[near] ? "met" : "missed"
    }
  }' | sort
}

# Peak memory (maximum resident set) of picmac's own syntax on a program of
# BENCH_MEMORY_LINES lines, whose addresses wrap past 64K words.
memory_line=""
if [ "$memory_lines" -gt 0 ] && [ -x /usr/bin/time ]; then
  "$gen" "$memory_lines" > big.asm
  kb=$(/usr/bin/time -f %M "$picmac" -q -p 16C71 big.asm 2>&1 >/dev/null | tail -1)
  rm -f big.*
  memory_line=$(awk -v n="$memory_lines" -v kb="$kb" 'BEGIN {
    printf "- picmac'"'"'s syntax: peak memory at %d lines, MB: %.1f (target under 8): %s\n",
           n, kb / 1024, kb / 1024 < 8 ? "met" : "missed" }')
fi

table_picmac=$(table "$rows_picmac")
table_gpasm=$(table "$rows_gpasm")
table_pic18=$(table "$rows_pic18")
verdict=$(verdict "$rows_picmac" "picmac's syntax" 0.15 2; verdict "$rows_gpasm" "the gpasm syntax" 0.18 2.5
          pic18_verdict "$rows_pic18" "$rows_gpasm"
          [ -z "$memory_line" ] || echo "$memory_line")

machine=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo 2>/dev/null | head -1)
versions="$("$picmac" --version 2>&1 | head -1); $(gpasm --version 2>&1 | head -1); $(hyperfine --version); $(valgrind --version)"
result="picmac's own syntax (\`gen_program N\`, \`picmac -p 16C71\`):

$table_picmac

The gpasm syntax (\`gen_program --gpasm N\`, \`picmac --syntax=gpasm\`, gpasm without options):

$table_gpasm

The PIC18 in the gpasm syntax (\`gen_program --pic18 N\`, \`picmac --syntax=gpasm\`, gpasm without options):

$table_pic18

$verdict

The floor reads the source and writes files of the sizes of picmac's outputs (\`bench/io_floor.c\`).
Median of $runs runs after 2 warm-ups (hyperfine -N), on ${machine:-an unknown CPU} ($(nproc) CPUs), $(date -u +%Y-%m-%d).
Versions: $versions."

echo "$result"

if [ -n "$doc" ]; then
  if ! grep -q '^<!-- bench:begin -->$' "$doc" 2>/dev/null; then
    printf '# Performance\n\n<!-- bench:begin -->\n<!-- bench:end -->\n' > "$doc"
  fi
  printf '%s\n' "$result" > "$work/result.md"
  awk -v result="$work/result.md" '
    /^<!-- bench:begin -->$/ { print; while ((getline line < result) > 0) print line; skip = 1; next }
    /^<!-- bench:end -->$/ { skip = 0 }
    !skip { print }' "$doc" > "$work/doc.md"
  cp "$work/doc.md" "$doc"
  echo "bench: wrote $doc" >&2
fi
