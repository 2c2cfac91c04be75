#!/usr/bin/env bash
# The whole story on the real executable under valgrind's memcheck: no memory
# error and no definite leak, the toolkit's own kept memory suppressed.
# Usage: leak_check.sh GAME_EXECUTABLE
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
GAME=$(readlink -f "$1")
LAUNCHER="valgrind --quiet --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite --error-exitcode=99
  --suppressions=$(dirname "$0")/valgrind.supp --log-file=$work/valgrind"
START_TIMEOUT=120 SETTLE=1.5 END_TIMEOUT=120

start_desktop
start_game "$work/out"
play_the_story
[ "$(story | tail -n 1)" = "Game Over" ] || fail "the story did not reach its end"
close_game
timeout "$END_TIMEOUT" tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end"
status=0
wait "$GAME_PID" || status=$?
if [ -s "$work/valgrind" ] || [ "$status" -ne 0 ]; then
  cat "$work/valgrind" >&2
  fail "memcheck reported errors"
fi
echo "leak_check: passed"
