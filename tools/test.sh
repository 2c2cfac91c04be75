#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under a virtual X
# server: once in the normal build, once with AddressSanitizer and
# UndefinedBehaviorSanitizer; before them, the picture loader's fuzzer for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

# -noreset: each test is a short-lived client, and a server that resets when
# its last client leaves drops the connections of tests starting meanwhile.
run_suite() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j "$(nproc)")
}

bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"

bash tools/build.sh build
run_suite build

bash tools/build.sh build-asan -DORVAK_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan
