#!/bin/sh
# A whole-run fuzz target removes the scratch directories that target
# processes which no longer run left behind (a timeout or a crash skips their
# clean-up), keeps those of running ones and anything else, and removes its
# own when it ends.
#
#   fuzz_scratch_test.sh REPLAY_PROGRAM INPUT
set -eu
replay=$1
input=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "fuzz_scratch_test: $*"; ls -la "$tmp"; exit 1; }

sh -c 'exit 0' &
dead=$!
wait "$dead"
mkdir "$tmp/picmac-fuzz-$dead-AbCdEf"
echo "a partial listing" >"$tmp/picmac-fuzz-$dead-AbCdEf/fuzz.LST"
mkdir "$tmp/picmac-fuzz-$$-GhIjKl"
mkdir "$tmp/picmac-fuzzing.MnOpQr"

TMPDIR=$tmp "$replay" "$input" >/dev/null 2>&1 || fail "the replay failed"

[ ! -e "$tmp/picmac-fuzz-$dead-AbCdEf" ] || fail "a dead process's directory is left"
[ -d "$tmp/picmac-fuzz-$$-GhIjKl" ] || fail "a running process's directory is gone"
[ -d "$tmp/picmac-fuzzing.MnOpQr" ] || fail "a directory of another kind is gone"
[ "$(ls "$tmp" | wc -l)" -eq 2 ] || fail "the target left its own directory"
echo "fuzz scratch directories: 1 passed, 0 failed"
