#!/usr/bin/env bash
# The real executable with its standard output on a pipe that is full to the
# brim and never read, as under a pager that stopped reading, from a run
# folder whose pictures of the front yard and the entryway are missing: their
# console lines are dropped, the window draws, a press onto the missing
# picture acts, and a close ends the game with status 0.
# Usage: full_console.sh GAME_EXECUTABLE REGION_COLOURS_TOOL
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
COLOURS=$(readlink -f "$2")
use_run_without_first_pictures "$1"

# The reader holds the pipe open and reads nothing; a writer killed while it
# waits leaves the pipe full, whatever its size.
mkfifo "$work/console"
sleep 1000 <"$work/console" &
READER=$!
trap 'kill "$READER" 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/console"
timeout 1 cat /dev/zero >&3 || true
exec 3>&-

printf '#!/bin/sh\nexec "$@" >"%s"\n' "$work/console" >"$work/launcher"
chmod +x "$work/launcher"

start_desktop
LAUNCHER="$work/launcher" start_game "$work/err"
expect_window_drawn "$COLOURS"
click_row 0
grep -q "You decide to proceed north." <<<"$(story)" || fail "the press did not act"
close_game
expect_exit_status 0
echo "full_console: passed"
