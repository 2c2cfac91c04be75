# Shared by the end-to-end scripts: a desktop under the test's own X server,
# and the real game started on it as a player would.
set -euo pipefail

TITLE="Orvak: Ascent at the Thornwall Bluffs, v1.0"

# Runs the calling script again under an X server of its own, unless it
# already runs under one, and gives it a scratch folder, $work. The server
# must not reset when its last client leaves: a reset drops every connection
# that arrives meanwhile, so the window manager could miss its start when a
# short-lived client such as wmctrl went just before it.
run_on_own_desktop() {
  if [ -z "${INSIDE_DESKTOP:-}" ]; then
    INSIDE_DESKTOP=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Sets GAME to a copy of the executable $1 in a copy of its run folder,
# $work/run, whose pictures the test may change.
use_run_copy() {
  local real
  real=$(readlink -f "$1")
  cp -r "$(dirname "$real")" "$work/run"
  GAME="$work/run/$(basename "$real")"
}

# The same, with the pictures of the front yard and the entryway missing, so
# that the start and the first press each fail to load one.
use_run_without_first_pictures() {
  use_run_copy "$1"
  rm "$work/run/data/media/img/frontyard.jpg" "$work/run/data/media/img/entryway.jpg"
}

# Fails, saying $2, unless the story pane and the column of buttons are drawn,
# by the region colour tool $1.
expect_window_drawn() {
  [ "$("$1" "$GAME_WINDOW" 4 4 396 200)" -gt 1 ] || fail "$2the story pane is not drawn"
  [ "$("$1" "$GAME_WINDOW" 404 304 384 60)" -gt 1 ] || fail "$2the buttons are not drawn"
}

# Puts an opener on PATH, for the game to find, that records in $work/handed
# every address it is handed.
use_recording_opener() {
  mkdir "$work/bin"
  cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$1" >> "$work/handed"
OPENER
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}

# Waits until the recording opener has been handed this many addresses. Each
# opener runs detached, so two presses in a row may record in either order.
wait_handed() {
  for _ in $(seq 50); do [ "$(wc -l <"$work/handed" 2>/dev/null || echo 0)" -ge "$1" ] && return 0; sleep 0.1; done
  fail "the opener was handed $(wc -l <"$work/handed" 2>/dev/null || echo 0) addresses, not $1"
}

# Starts a window manager and waits until it has taken the screen.
start_desktop() {
  openbox --sm-disable >/dev/null 2>&1 &
  for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "the window manager did not start"
}

# Starts the game (its stdout to $1, under the command in $LAUNCHER if set)
# and sets GAME_PID and GAME_WINDOW.
start_game() {
  ${LAUNCHER:-} "$GAME" >"$1" 2>&1 &
  GAME_PID=$!
  GAME_WINDOW=$(timeout "${START_TIMEOUT:-20}" xdotool search --sync --onlyvisible --name "^${TITLE}\$" | head -n1) ||
    fail "the game's window did not appear"
  # Drawn once the opening picture is in place.
  sleep "${SETTLE:-0.5}"
}

# Action button n stands at y 304 + 30n in the window, 28 high, x 404 to 788.
click_row() {
  xdotool mousemove --window "$GAME_WINDOW" 596 $((304 + 30 * $1 + 14)) click 1
  sleep "${SETTLE:-0.3}"
}

# The shortest way, by rows: Enter the Wiseman's house, Go into the Great Room,
# Enter the library, Take the red book, Go back into the Great Room, Go to the
# Entryway, Exit the house, Follow the pathway to the west, Use Red Book, Go Up.
play_the_story() {
  for row in 0 0 1 3 1 0 1 1 1 2; do click_row "$row"; done
}

# The story pane's whole text, through the X selection. A busy game answers
# late, so the selection is asked for until it is there.
story() {
  xdotool mousemove --window "$GAME_WINDOW" 200 300 click 1
  xdotool key --window "$GAME_WINDOW" ctrl+a
  for _ in $(seq "${STORY_TRIES:-100}"); do
    sleep "${SETTLE:-0.3}"
    timeout 20 xclip -o -selection primary 2>/dev/null && return 0
  done
  fail "the story pane could not be read"
}

close_game() {
  wmctrl -i -c "$GAME_WINDOW"
}

# Waits for the game to end and checks its status.
expect_exit_status() {
  local status=0
  timeout "${END_TIMEOUT:-20}" tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end"
  wait "$GAME_PID" || status=$?
  [ "$status" -eq "$1" ] || fail "the game ended with status $status, not $1"
}
