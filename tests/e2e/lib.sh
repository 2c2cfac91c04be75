# Shared by the end-to-end scripts: a desktop under the test's own X server,
# and the real game started on it as a player would.
set -euo pipefail

TITLE="Orvak: Ascent at the Thornwall Bluffs, v1.0"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts a window manager and waits until it has taken the screen.
start_desktop() {
  openbox --sm-disable >/dev/null 2>&1 &
  for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "the window manager did not start"
}

# Starts the game (its stdout to $1) and sets GAME_PID and GAME_WINDOW.
start_game() {
  "$GAME" >"$1" 2>&1 &
  GAME_PID=$!
  GAME_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "^${TITLE}\$" | head -n1) ||
    fail "the game's window did not appear"
  # Drawn once the opening picture is in place.
  sleep 0.5
}

# Waits for the game to end and checks its status.
expect_exit_status() {
  local status=0
  timeout 20 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end"
  wait "$GAME_PID" || status=$?
  [ "$status" -eq "$1" ] || fail "the game ended with status $status, not $1"
}
