#!/usr/bin/env bash
# Thousands of quick clicks across rooms and back on the real executable: the
# game stays up, answers every press, and its story stays well formed.
# Usage: stress.sh GAME_EXECUTABLE [PRESSES]
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
GAME=$(readlink -f "$1")

start_desktop
start_game "$work/out"

# Clicks on the top row, 10 ms apart, in batches sent without waiting: faster
# than the game draws, so presses queue up behind each other. (With no gap at
# all, press and release pairs arrive with equal times and the toolkit takes
# some of them for one; no hand clicks like that.) The top row leads from
# the yard into the entryway, then back and forth between the entryway and the
# Great Room. (The pointer stays put: the X server applies a pointer warp at
# once but queued fake clicks later, so clicks sent between warps would land
# at later places than a player's would.)
presses=${2:-3000}
# A sanitizer build takes minutes to work through the queue before it answers.
STORY_TRIES=3000
xdotool mousemove --window "$GAME_WINDOW" 596 318
sent=0
while [ "$sent" -lt "$presses" ]; do
  batch=$((presses - sent < 250 ? presses - sent : 250))
  xdotool click --delay 10 --repeat "$batch" 1
  sent=$((sent + batch))
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game went down"
done

count() { grep -o "$1" <<<"$text" | wc -l; }
# Wait until every press has been told, or nothing more comes.
last=-1
still=0
for _ in $(seq 600); do
  text=$(story)
  moves=$(count "You decide to")
  [ "$moves" -ge "$presses" ] && break
  if [ "$moves" -eq "$last" ]; then still=$((still + 1)); else still=0; fi
  [ "$still" -ge 5 ] && break
  last=$moves
  sleep 1
done
# At this rate the X server now and then hands the toolkit two clicks as one
# (seen about once in a few thousand, more under load), so a click may never
# become a press; one in two hundred is allowed for that. Every press that
# arrives must be answered in full: its move, its room, its prompt.
[ "$moves" -le "$presses" ] || fail "$moves moves told for $presses clicks"
[ "$moves" -ge $((presses - presses / 200)) ] || fail "only $moves moves told for $presses clicks"
[ "$(count "WHAT DO YOU WANT TO DO? ")" -eq $((moves + 1)) ] || fail "$(count "WHAT DO YOU WANT TO DO? ") prompts for $moves moves"
# North into the entryway, then north into the Great Room and south back, by turns.
[ "$(count "You decide to proceed north. ")" -eq $((1 + moves / 2)) ] || fail "north moves miscounted"
[ "$(count "You decide to go south. ")" -eq $(((moves - 1) / 2)) ] || fail "south moves miscounted"
[ "$(count "is alerted to your presence.")" -eq $((moves / 2)) ] || fail "Great Room visits miscounted"
[[ "$text" == *"WHAT DO YOU WANT TO DO? " ]] || fail "the story does not end with the prompt"
close_game
expect_exit_status 0
echo "stress: passed ($moves presses told for $presses clicks)"
