#!/usr/bin/env bash
# The library as another project sees it: installed into a DESTDIR, then a C
# program found through pkg-config, a CMake project found through
# find_package and a Python ctypes call each assemble a good and a bad
# program and report the diagnostics they were handed.
#
# install_test.sh BUILD_DIR SOURCE_DIR PREFIX LIBDIR WHICH [SANITIZE]
#   WHICH: pkg-config, cmake, ctypes, or readme (an install with --prefix,
#   and the README's C program built with the README's command line).  Exit 77: a tool is missing (skipped;
#   under CI, where every test must run, that fails the test).
set -euo pipefail
missing() {
  case ${CI:-} in
    "" | 0 | [Ff][Aa][Ll][Ss][Ee]) echo "skipped: $1 is missing"; exit 77 ;;
    *) echo "$1 is missing (CI needs it)"; exit 1 ;;
  esac
}
build=$1 source=$2 prefix=$3 libdir=$4 which=$5 sanitize=${6:-}
case $libdir in /*) ;; *) libdir=$prefix/$libdir ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/dest
DESTDIR=$dest cmake --install "$build" >"$work/install.log"
root=$dest$prefix
lib=$dest$libdir

# Each consumer builds and runs with the flags the library was built with.
cflags=() env_run=()
if [ -n "$sanitize" ]; then
  cflags=(-fsanitize="$sanitize")
  env_run=(env ASAN_OPTIONS=detect_leaks=0)
fi

mkdir -p "$work/src"
cp "$source/examples/blink54.asm" "$work/src/good.asm"
printf '        DEVICE  P16C54\n        GOTO    NOWHERE\n        MOVF    0x0C\n        END\n' \
  >"$work/src/bad.asm"

check() {  # check OUTPUT_FILE
  local out=$1
  grep -qx 'picmac [0-9.]*' "$out" || { echo "no version line"; cat "$out"; exit 1; }
  grep -qx 'result 0, 0 diagnostics' "$out" || { echo "good program not clean"; cat "$out"; exit 1; }
  [ -s "$work/src/good.OBJ" ] || { echo "no object file for the good program"; exit 1; }
  grep -q '^.*bad.asm:3: error: Unexpected end of line (operand(s) required)$' "$out" ||
    { echo "the bad program's diagnostic is missing"; cat "$out"; exit 1; }
  # The error of line 3 does not hide the name line 2 never finds, told first.
  grep -A1 '^.*bad.asm:2:[0-9:]* error: Expression Error - Bad Label/Symbol$' "$out" | grep -q 'bad.asm:3:' ||
    { echo "the bad program's diagnostics are not in their order"; cat "$out"; exit 1; }
  grep -qx 'result 2, 2 diagnostics' "$out" || { echo "bad program not in error"; cat "$out"; exit 1; }
  rm -f "$work/src/good.OBJ"
}

case $which in
  pkg-config)
    command -v pkg-config >/dev/null || missing pkg-config
    command -v cc >/dev/null || missing cc
    export PKG_CONFIG_PATH=$lib/pkgconfig PKG_CONFIG_SYSROOT_DIR=$dest
    [ "$(pkg-config --modversion asmlib)" = "$(sed -n 's/^Version: //p' "$lib/pkgconfig/asmlib.pc")" ]
    # shellcheck disable=SC2046
    cc -std=c99 -Wall -Wextra -Werror "${cflags[@]}" "$source/tests/install/c_consumer/consumer.c" \
      $(pkg-config --cflags --libs asmlib) -Wl,-rpath,"$lib" -o "$work/consumer"
    "${env_run[@]}" "$work/consumer" "$work/src/good.asm" "$work/src/bad.asm" >"$work/out"
    check "$work/out"
    ;;
  cmake)
    command -v cc >/dev/null || missing cc
    flags="${cflags[*]}"
    cmake -S "$source/tests/install/cmake_consumer" -B "$work/consumer" \
      -DCMAKE_PREFIX_PATH="$root" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_BUILD_RPATH="$lib" >"$work/configure.log"
    cmake --build "$work/consumer" >"$work/build.log"
    for program in cxx_consumer c_consumer; do
      "${env_run[@]}" "$work/consumer/$program" "$work/src/good.asm" "$work/src/bad.asm" \
        >"$work/out"
      check "$work/out"
    done
    ;;
  ctypes)
    command -v python3 >/dev/null || missing python3
    python3 -c 'import ctypes' 2>/dev/null || missing "python3's ctypes"
    # A library built with the sanitizers needs their runtime loaded first.
    preload=()
    if [ -n "$sanitize" ]; then
      runtime=$(${CC:-cc} -print-file-name=libasan.so)
      [ -f "$runtime" ] || missing libasan.so
      preload=(env LD_PRELOAD="$runtime" ASAN_OPTIONS=detect_leaks=0)
    fi
    "${preload[@]}" python3 "$source/tests/install/ctypes_consumer.py" "$lib/libasmlib.so" \
      "$work/src/good.asm" "$work/src/bad.asm" >"$work/out"
    check "$work/out"
    # The gpasm syntax: gpasm's object file, a column, an include.
    printf '\tlist\tp=16f84a\n\tmovlw\t0x10\n\tend\n' >"$work/src/gp.asm"
    printf '\tlist\tp=16f84a\n\t#include "%s/src/part.inc"\n\tend\n' "$work" >"$work/src/gpbad.asm"
    printf '\tnop\n\tgoto\tnowhere\n' >"$work/src/part.inc"
    "${preload[@]}" python3 "$source/tests/install/ctypes_consumer.py" "$lib/libasmlib.so" \
      --syntax=gpasm "$work/src/gp.asm" "$work/src/gpbad.asm" --processor=16F877A \
      "$work/src/gp.asm" >"$work/out"
    # -p 16F877A over LIST P=16F84A: gpasm's warning 215, so the code went in.
    grep -q 'gp.asm:1:.*warning: Processor superseded by the command line \[215\]$' "$work/out" ||
      { echo "the processor code did not reach the run"; cat "$work/out"; exit 1; }
    [ "$(cat "$work/src/gp.hex")" = "$(printf ':020000040000FA\n:020000001030BE\n:00000001FF')" ] ||
      { echo "not gpasm's object file"; cat "$work/src/gp.hex"; exit 1; }
    grep -qx "In file included from $work/src/gpbad.asm:2:" "$work/out" &&
      grep -q '^.*part.inc:2:7: error: Symbol not defined: "nowhere" \[113\]$' "$work/out" ||
      { echo "the gpasm program's diagnostic is missing"; cat "$work/out"; exit 1; }
    ;;
  readme)
    # Installed with --prefix and no DESTDIR, as a user installs it: the .pc
    # names that prefix, and the README's own program builds with the
    # README's own command line.
    command -v pkg-config >/dev/null || missing pkg-config
    command -v cc >/dev/null || missing cc
    installed=$work/installed
    cmake --install "$build" --prefix "$installed" >"$work/install-prefix.log"
    pcdir=$(dirname "$(find "$installed" -name asmlib.pc | head -n 1)")
    export PKG_CONFIG_PATH=$pcdir
    [ "$(pkg-config --variable=prefix asmlib)" = "$installed" ] ||
      { echo "asmlib.pc names prefix '$(pkg-config --variable=prefix asmlib)'"; exit 1; }
    awk '/^```c$/ { keep = 1; next } /^```$/ { if (keep) exit } keep' "$source/README.md" \
      >"$work/prog.c"
    grep -q 'int main' "$work/prog.c" || { echo "no C program in the README"; exit 1; }
    command=$(sed -n 's/^\(cc prog\.c .*\)$/\1/p' "$source/README.md" | head -n 1)
    [ -n "$command" ] || { echo "no cc command line in the README"; exit 1; }
    (cd "$work" && eval "$command ${cflags[*]} -Wl,-rpath,$(pkg-config --variable=libdir asmlib)")
    "${env_run[@]}" "$work/a.out" "$work/src/good.asm" >"$work/out"
    grep -qx 'result 0' "$work/out" || { echo "the good program failed"; cat "$work/out"; exit 1; }
    if "${env_run[@]}" "$work/a.out" "$work/src/bad.asm" >"$work/out"; then
      echo "the bad program passed"; exit 1
    fi
    grep -q 'bad.asm:3:.*Unexpected end of line' "$work/out" ||
      { echo "the bad program's diagnostic is missing"; cat "$work/out"; exit 1; }
    ;;
  *)
    echo "unknown consumer '$which'" >&2
    exit 2
    ;;
esac
