#!/usr/bin/env bash
# The real executable on a desktop: its window, a key that changes nothing,
# and a close from the window manager that ends it with status 0.
# Usage: window_close.sh GAME_EXECUTABLE
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
GAME_REAL=$(readlink -f "$1")
# Started through a link from elsewhere: the game still finds its pictures.
ln -s "$GAME_REAL" "$work/orvak"
cd "$work"
GAME="$work/orvak"

start_desktop
start_game "$work/out"

[ "$(xdotool getwindowname "$GAME_WINDOW")" = "$TITLE" ] || fail "title is '$(xdotool getwindowname "$GAME_WINDOW")'"
geometry=$(xwininfo -id "$GAME_WINDOW")
grep -q "Width: 800$" <<<"$geometry" || fail "client width: $geometry"
grep -q "Height: 600$" <<<"$geometry" || fail "client height: $geometry"

xdotool key --window "$GAME_WINDOW" Escape
xdotool key --window "$GAME_WINDOW" q
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "a key press ended the game"

close_game
expect_exit_status 0
[ ! -s "$work/out" ] || fail "unexpected output: $(cat "$work/out")"

# Without a display the run command says so in one line.
message=$(cd "$(dirname "$0")/../.." && env -u DISPLAY bash tools/run.sh 2>&1) && fail "run.sh started without a display"
[ "$(wc -l <<<"$message")" -eq 1 ] || fail "run.sh said: $message"
echo "window_close: passed"
