// Writes a baseline RGB JPEG of the given size, for the end-to-end scripts.
// Usage: write_picture PATH WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>

#include "tests/TestFiles.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PATH WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  WriteJpeg(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), 3);
  return 0;
}
