/*
 * Hands ProgramEntry to RunProgram, whose result becomes the exit status.
 */
#include "app/ProgramEntry.h"
#include "platform/Runtime.h"

int main() { return RunProgram(ProgramEntry); }
