// Small files that tests make for themselves.
#pragma once

#include <string>

// A fresh, empty directory of this test's own, removed when the process ends.
std::string ScratchDirectory();

enum class JpegCoding { Baseline, Progressive, ArithmeticProgressive };

// Writes a JPEG of the given size and component count (1 grey, 3 RGB, 4 CMYK)
// filled with a gradient.
void WriteJpeg(const std::string& path, int width, int height, int components,
               JpegCoding coding = JpegCoding::Baseline);

// A JPEG file's bytes with the width and height in its frame header replaced.
std::string WithClaimedSize(const std::string& jpeg, int width, int height);

// Under a kilobyte that decodes in full to 6000 x 6000 RGB, 108 MB, while the
// decoder holds as much again in coefficients: an arithmetic-coded progressive
// file that claims that size, whose data ends at a marker, past which
// arithmetic decoding reads zeros without a warning.
void WriteOverCapJpeg(const std::string& path);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
