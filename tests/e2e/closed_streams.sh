#!/usr/bin/env bash
# The real executable started with standard output or standard error closed,
# as some launchers and service managers start programs, from a run folder
# whose pictures of the front yard and the entryway are missing: the console
# lines go nowhere harmful, the window draws, a press acts, and a close ends
# the game with status 0.
# Usage: closed_streams.sh GAME_EXECUTABLE REGION_COLOURS_TOOL
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
COLOURS=$(readlink -f "$2")
use_run_without_first_pictures "$1"

start_desktop

# $1: the redirection that closes the stream, as the launcher applies it. The
# dynamic loader's trace of its lazy bindings stands in for a library's
# warnings: it writes to descriptor 2 all through the run, long after the X
# connection is open.
play_with_closed() {
  printf '#!/bin/sh\nLD_DEBUG=bindings exec "$@" %s\n' "$1" >"$work/launcher"
  chmod +x "$work/launcher"
  LAUNCHER="$work/launcher" start_game "$work/out"
  expect_window_drawn "$COLOURS" "$1: "
  click_row 0
  grep -q "You decide to proceed north." <<<"$(story)" || fail "$1: the press did not act"
  close_game
  expect_exit_status 0
}

play_with_closed ">&-"
play_with_closed "2>&-"
# With only standard error closed, the two missing pictures are still reported.
[ "$(cat "$work/out")" = "$(printf 'Unable to load image.\r\nFile doesn'"'"'t exist \r\nUnable to load image.\r\nFile doesn'"'"'t exist \r\n')" ] ||
  fail "2>&-: standard output received: $(cat -A "$work/out")"
echo "closed_streams: passed"
