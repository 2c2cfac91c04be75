#!/usr/bin/env bash
# The whole story on the real executable, played with the keyboard alone: Tab
# and Shift+Tab to a button, Space to press it, the pointer away from the
# window. The player never moves the focus onto a fixed button, so the
# stand-in opener must be handed nothing, stray keys at the end included.
# Usage: keyboard_playthrough.sh GAME_EXECUTABLE
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
GAME=$(readlink -f "$1")

use_recording_opener

keys() {
  for key in "$@"; do
    xdotool key --window "$GAME_WINDOW" "$key"
    sleep "${SETTLE:-0.3}"
  done
}

start_desktop
start_game "$work/out"
xdotool mousemove 1200 1000

# After every move the focus is on the top row again; after the take too; the
# use leaves it on "Use Red Book". Rows as in lib.sh's play_the_story.
keys space                   # Enter the Wiseman's house
keys space                   # Go into the Great Room
keys Tab space               # Enter the library
keys Tab Tab Tab space       # Take the red book
keys Tab space               # Go back into the Great Room
keys space                   # Go to the Entryway
keys Tab Tab shift+Tab space # Exit the house
keys Tab space               # Follow the pathway to the west
keys Tab space               # Use Red Book
keys Tab space               # Go Up
# With no action button left, the focus is where no key fires anything.
keys space Return space

text=$(story)
grep -q "You took the red book." <<<"$text" || fail "the book was not taken"
grep -q "You can now Go Up." <<<"$text" || fail "the book was not used"
grep -q "Congratulations! You have completed the game. Thanks for playing!" <<<"$text" || fail "no closing message"
[ "$(tail -n 1 <<<"$text")" = "Game Over" ] || fail "the story ends with '$(tail -n 1 <<<"$text")'"
sleep 1
[ ! -e "$work/handed" ] || fail "a fixed button fired; the opener was handed: $(cat "$work/handed")"

close_game
expect_exit_status 0
[ ! -s "$work/out" ] || fail "unexpected output: $(cat "$work/out")"
echo "keyboard_playthrough: passed"
