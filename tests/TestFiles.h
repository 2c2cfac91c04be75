// Small files that tests make for themselves.
#pragma once

#include <string>

// A fresh, empty directory of this test's own, removed when the process ends.
std::string ScratchDirectory();

// Writes a JPEG of the given size and component count (1 grey, 3 RGB, 4 CMYK)
// filled with a gradient; progressive when asked.
void WriteJpeg(const std::string& path, int width, int height, int components, bool progressive = false);

// A JPEG file's bytes with the width and height in its frame header replaced.
std::string WithClaimedSize(const std::string& jpeg, int width, int height);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
