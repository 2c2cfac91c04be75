// The process entry.
#pragma once

// Opens on /dev/null each standard stream that the process was started
// without, ignores the broken-pipe signal, makes the running executable's own
// directory the working directory (symbolic links to the executable
// resolved), then calls entry. Gives the status for main to return should entry ever return.
int RunProgram(void (*entry)());
