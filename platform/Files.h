// Files and the console.
#pragma once

#include <cstdint>
#include <string>

// 0: neither a regular file nor a directory (missing included), 1: a regular
// file, 2: a directory. Symbolic links are followed.
int32_t PathKind(const std::string& path);

// Writes the text to standard output in UTF-8 with CR LF after it, at once
// and unbuffered. Never waits: a line, or the rest of one, that standard
// output cannot take at once (a full pipe, a paused terminal) is dropped, and
// a closed or broken stream takes nothing.
void PrintLine(const std::string& text);
