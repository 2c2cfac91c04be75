#!/usr/bin/env bash
# The real executable with an entryway picture of 8000 x 8000 pixels, 183 MB
# decoded, played once without a limit, where the picture is shown, and once
# under an address-space limit that the game plays in but that the picture
# cannot fit: the press into the entryway then reports the picture as not
# loaded, the panel keeps the front yard, the story goes on, and a close
# ends the game with status 0.
# Usage: low_memory.sh GAME_EXECUTABLE REGION_COLOURS_TOOL WRITE_PICTURE_TOOL
source "$(dirname "$0")/lib.sh"
run_on_own_desktop "$@"
COLOURS=$(readlink -f "$2")
use_run_copy "$1"
"$3" "$work/run/data/media/img/entryway.jpg" 8000 8000

panel_colours() { "$COLOURS" "$GAME_WINDOW" 404 4 384 264; }

# $1: the address-space limit in kB, as ulimit -v takes it. Sets YARD and
# ENTRYWAY to the panel's colours before and after the press.
enter_the_house() {
  printf '#!/bin/sh\nulimit -v %s || exit 99\nexec "$@"\n' "$1" >"$work/launcher"
  chmod +x "$work/launcher"
  LAUNCHER="$work/launcher" start_game "$work/out"
  YARD=$(panel_colours)
  click_row 0
  grep -q "You decide to proceed north." <<<"$(story)" || fail "$1: the press did not act"
  ENTRYWAY=$(panel_colours)
  close_game
  expect_exit_status 0
}

start_desktop

enter_the_house unlimited
[ "$ENTRYWAY" != "$YARD" ] || fail "without a limit, the entryway's picture is not shown"
[ ! -s "$work/out" ] || fail "without a limit, standard output received: $(cat -A "$work/out")"

# The game plays in under 20 MB of address space, and the picture alone
# needs 183 MB: 100 MB keeps well clear of both.
enter_the_house 102400
[ "$ENTRYWAY" = "$YARD" ] || fail "under the limit, the panel does not keep the front yard's picture"
[ "$(cat "$work/out")" = "$(printf 'Unable to load image.\r\n')" ] ||
  fail "under the limit, standard output received: $(cat -A "$work/out")"
echo "low_memory: passed"
