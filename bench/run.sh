#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-bench/) and runs them under one
# virtual X server with a window manager. Each figure is printed on one line
# with its target, and says whether the target was met:
#   start-up  the game from exec to its first picture on screen, against the
#             floor program (bench/floor.cpp), which also shows its window
#             before it decodes; interleaved runs; at most 1.1x
#   press     a movement press, from the button's callback until the X server
#             is done, against the same press written plainly with the toolkit
#             (bench/peer.cpp) telling the game's own texts; the two in
#             processes of their own, taking turns press by press
#             (bench/turns.cpp), their windows side by side and checked to
#             be clear of each other: presses 1 to 1,000 of a session at most
#             0.8x of the peer's, presses 10,001 to 11,000 at most 0.5x
#   session   those presses 10,001 to 11,000 of the game against presses 1 to
#             1,000 of a fresh game, interleaved with them; at most 1.2x
#   memory    the real game's peak resident memory after the whole story,
#             played by clicks, against the floor program after its first
#             draw; at most 1.3x of the floor plus the story's text
# Usage: bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build-bench

if [ -z "${INSIDE_DESKTOP:-}" ]; then
  grep -Eq '^[[:space:]]*add_subdirectory\([[:space:]]*bench[[:space:]]*\)' CMakeLists.txt ||
    { echo "bench/run.sh: the top-level CMakeLists.txt lacks add_subdirectory(bench)" >&2; exit 1; }
  bash tools/setup.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target OrvakBluffs bench_floor bench_observer bench_game bench_peer bench_turns
  # A black root, so that a window not drawn yet reads as one colour; no reset
  # when the last client leaves, which would drop connections arriving then;
  # wide enough for the three windows of the press benchmark side by side.
  INSIDE_DESKTOP=1 exec xvfb-run -a -s "-screen 0 2560x1024x24 -br -noreset" bash "$0" "$@"
fi

source tests/e2e/lib.sh
GAME=$build/run/OrvakBluffs
FLOOR=$build/bench/bench_floor
OBSERVER=$build/bench/bench_observer
IMAGES=$build/run/data/media/img
# The picture panel, in the window's client area.
PANEL=(404 4 384 264)
# Starts are the noisiest figure: more runs than the others need.
STARTUP_PAIRS=31
# Presses timed at each end of a session, and where its far end starts.
PRESSES=1000
SESSION=10000
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for name in frontyard entryway; do
  [ -f "$IMAGES/$name.jpg" ] || fail "no $IMAGES/$name.jpg to measure with"
done

# The value at fraction $2 of the way through the sorted numbers in the file $1.
quantile() {
  sort -n "$1" | awk -v q="$2" '{ v[NR] = $1 } END { p = 1 + q * (NR - 1); i = int(p); j = i < NR ? i + 1 : i; print v[i] + (v[j] - v[i]) * (p - i) }'
}
median() { quantile "$1" 0.5; }
# "median ms (quartiles low-high)" of the file $1.
spread() { printf '%.1f ms (quartiles %.1f-%.1f)' "$(median "$1")" "$(quantile "$1" 0.25)" "$(quantile "$1" 0.75)"; }

start_desktop

# --- 1. Start-up -------------------------------------------------------------
# Appends "mapped drawn" in milliseconds to the file $1 for one start of the program after it.
start_once() {
  local line
  line=$("$OBSERVER" "$TITLE" "${PANEL[@]}" -- "${@:2}") || fail "no picture on screen from $2"
  sed -E 's/mapped_ms=([0-9.]+) drawn_ms=([0-9.]+).*/\1 \2/' <<<"$line" >>"$1"
  sleep 0.2
}
time_game_start() { start_once "$work/game_starts" "$GAME"; }
time_floor_start() { start_once "$work/floor_starts" "$FLOOR" "$IMAGES/frontyard.jpg"; }

# One start each to warm the file cache, not counted.
time_game_start && time_floor_start
: >"$work/game_starts" && : >"$work/floor_starts"
for pair in $(seq "$STARTUP_PAIRS"); do
  # Each goes first in every other pair.
  if [ $((pair % 2)) -eq 1 ]; then time_game_start && time_floor_start; else time_floor_start && time_game_start; fi
done
for who in game floor; do
  cut -d' ' -f1 "$work/${who}_starts" >"$work/${who}_mapped"
  cut -d' ' -f2 "$work/${who}_starts" >"$work/${who}_drawn"
done
awk -v g="$(median "$work/game_drawn")" -v f="$(median "$work/floor_drawn")" \
  -v gs="$(spread "$work/game_drawn")" -v fs="$(spread "$work/floor_drawn")" \
  -v gm="$(median "$work/game_mapped")" -v fm="$(median "$work/floor_mapped")" -v n="$STARTUP_PAIRS" \
  'BEGIN { printf "start-up: game %s, floor %s, ratio %.3fx; exec to picture on screen, medians of %d interleaved runs each (window mapped at %.1f and %.1f ms); target at most 1.1x of the floor: %s\n",
                  gs, fs, g / f, n, gm, fm, g <= 1.1 * f ? "met" : "missed" }'

# --- 2. A press, 3. a long session ------------------------------------------
"$build/bench/bench_turns" "$work" "$build/bench/bench_game" "$build/bench/bench_peer" "$PRESSES" "$SESSION" ||
  fail "the press benchmark did not run to its end"

# --- 4. Memory ---------------------------------------------------------------
# Starts the program after $1 under a holding observer and waits until its
# picture is on screen; sets HELD_PID, HELD_WINDOW and OBSERVER_PID.
hold() {
  local out=$work/held
  : >"$out"
  "$OBSERVER" --hold "$TITLE" "${PANEL[@]}" -- "$@" >"$out" &
  OBSERVER_PID=$!
  for _ in $(seq 200); do grep -q drawn_ms "$out" && break; sleep 0.1; done
  grep -q drawn_ms "$out" || fail "no picture on screen from $1"
  HELD_PID=$(sed -E 's/.* pid=([0-9]+).*/\1/' "$out")
  HELD_WINDOW=$(sed -E 's/.* window=([0-9]+).*/\1/' "$out")
}

release() {
  wmctrl -i -c "$HELD_WINDOW"
  wait "$OBSERVER_PID" || fail "the program did not end when its window was closed"
}

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

hold "$FLOOR" "$IMAGES/frontyard.jpg"
floor_kb=$(peak_kb "$HELD_PID")
release

hold "$GAME"
game_opening_kb=$(peak_kb "$HELD_PID")
GAME_WINDOW=$HELD_WINDOW
play_the_story
game_kb=$(peak_kb "$HELD_PID")
story >"$work/story"
[ "$(tail -n 1 "$work/story")" = "Game Over" ] || fail "the story was not played to its end"
story_bytes=$(wc -c <"$work/story")
release

awk -v g="$game_kb" -v o="$game_opening_kb" -v f="$floor_kb" -v s="$story_bytes" \
  'BEGIN { limit = 1.3 * f + s / 1024;
           printf "memory: game %.0f kB after the whole story (%.0f kB at its opening), floor %.0f kB after its first draw, ratio %.2fx; story text %d bytes; target at most 1.3x of the floor plus the story text, %.0f kB: %s\n",
                  g, o, f, g / f, s, limit, g <= limit ? "met" : "missed" }'
echo "(bench/run.sh took $((SECONDS - started)) s after building)"
