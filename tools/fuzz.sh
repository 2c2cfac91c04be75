#!/usr/bin/env bash
# Builds the picture loader's fuzzer into build-fuzz/ with clang and runs it
# for a bounded time: the first argument or FUZZ_SECONDS, 60 unless told.
# Exits non-zero on any crash, leak, timeout or out-of-memory, leaving the
# input that caused it in build-fuzz/artifacts/. The corpus it grows stays in
# build-fuzz/corpus/ and is picked up again by the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-60}}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]: a whole number of seconds, not '$seconds'" >&2
  exit 2
fi
bash tools/setup.sh

dir=build-fuzz
cmake -S tests/fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir"
"$dir/make_seeds" "$dir/seeds"
mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"

# The target's scratch file goes under build-fuzz/ too, even after a crash.
export TMPDIR=$PWD/$dir/tmp
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
status=0
"$dir/picture_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/fuzz/jpeg.dict -artifact_prefix="$PWD/$dir/artifacts/" -print_final_stats=1 \
  "$dir/corpus" "$dir/seeds" || status=$?
if [ "$status" -ne 0 ]; then
  echo "picture fuzzer: failed (exit $status); the input is in $dir/artifacts/" >&2
  exit "$status"
fi
echo "picture fuzzer: ${seconds} s with no crash, leak, timeout or out-of-memory"
