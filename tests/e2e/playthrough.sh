#!/usr/bin/env bash
# The whole story on the real executable, played as a player would: clicks at
# the buttons' places on screen, the story pane read back through the X
# selection, the fixed buttons handed to a stand-in opener, then a close.
# Usage: playthrough.sh GAME_EXECUTABLE REGION_COLOURS_TOOL
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
COLOURS=$(readlink -f "$2")
# From a copy of the run folder whose name an address could misread.
run="$work/run folder #2 100% ?é"
cp -r "$(dirname "$(readlink -f "$1")")" "$run"
GAME="$run/$(basename "$1")"

use_recording_opener

column_is_empty() {
  [ "$("$COLOURS" "$GAME_WINDOW" 404 304 384 210)" = 1 ]
}

start_desktop
start_game "$work/out"
column_is_empty && fail "no buttons at the start"

play_the_story

text=$(story)
grep -q "^Orvak: Ascent at the Thornwall Bluffs, v1.0$" <<<"$text" || fail "the story does not start with the title"
grep -q "You took the red book." <<<"$text" || fail "the book was not taken"
grep -q "You can now Go Up." <<<"$text" || fail "the book was not used"
grep -q "Congratulations! You have completed the game. Thanks for playing!" <<<"$text" || fail "no closing message"
[ "$(tail -n 1 <<<"$text")" = "Game Over" ] || fail "the story ends with '$(tail -n 1 <<<"$text")'"
column_is_empty || fail "action buttons are left at the end"

# The fixed buttons still act: website at x 404-596, instructions at 596-788, y 544-572.
xdotool mousemove --window "$GAME_WINDOW" 500 558 click 1
wait_handed 1
xdotool mousemove --window "$GAME_WINDOW" 692 558 click 1
wait_handed 2
website=$(sed -n 1p "$work/handed")
instructions=$(sed -n 2p "$work/handed")
[ "$website" = "https://orvak.example.com/" ] || fail "the website button handed: $website"
# A file address whose path holds only unreserved characters, '/' and %XX,
# and decodes back to the document itself.
[[ $instructions =~ ^file://[A-Za-z0-9._~/%-]+$ ]] || fail "the instructions button handed: $instructions"
path=${instructions#file://}
[ "$(printf '%b' "${path//%/\\x}")" = "$(readlink -f "$run")/OrvakBluffs_Readme.pdf" ] ||
  fail "the instructions address names: $(printf '%b' "${path//%/\\x}")"
[ "$(wc -l <"$work/handed")" -eq 2 ] || fail "the opener was handed: $(cat "$work/handed")"
[ "$(story)" = "$text" ] || fail "the fixed buttons changed the story"

close_game
expect_exit_status 0
[ ! -s "$work/out" ] || fail "unexpected output: $(cat "$work/out")"
echo "playthrough: passed"
