#!/usr/bin/env bash
# The library as another project sees it: installed into a DESTDIR, then a C
# program found through pkg-config, a CMake project found through
# find_package and a Python ctypes call each assemble a good and a bad
# program and report the diagnostics they were handed.
#
# install_test.sh BUILD_DIR SOURCE_DIR PREFIX LIBDIR WHICH [SANITIZE]
#   WHICH: pkg-config, cmake or ctypes.  Exit 77: a tool is missing (skipped;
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
  grep -qx 'result 2, 1 diagnostics' "$out" || { echo "bad program not in error"; cat "$out"; exit 1; }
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
    ;;
  *)
    echo "unknown consumer '$which'" >&2
    exit 2
    ;;
esac
