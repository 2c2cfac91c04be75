#pragma once

// Builds the whole game and draws the opening screen: everything of the
// start-up but the wait. Once per process.
void StartGame();

// StartGame, then waits for events forever.
[[noreturn]] void ProgramEntry();
