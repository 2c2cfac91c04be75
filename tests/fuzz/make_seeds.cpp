// Writes the picture fuzzer's starting corpus into the folder given: one
// small file for each kind of picture the loader must take or refuse.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/TestFiles.h"

namespace {

constexpr int Width = 32;
constexpr int Height = 24;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  const auto at = [&](const char* name) { return folder + "/" + name; };

  WriteJpeg(at("grey.jpg"), Width, Height, 1);
  WriteJpeg(at("rgb.jpg"), Width, Height, 3);
  WriteJpeg(at("cmyk.jpg"), Width, Height, 4);
  WriteJpeg(at("progressive.jpg"), Width, Height, 3, JpegCoding::Progressive);
  WriteJpeg(at("arithmetic.jpg"), Width, Height, 3, JpegCoding::ArithmeticProgressive);
  const std::string rgb = ReadFile(at("rgb.jpg"));
  // Cut inside the compressed data, past the tables.
  const std::size_t scan = rgb.find("\xFF\xDA");
  WriteFile(at("truncated.jpg"), rgb.substr(0, scan + (rgb.size() - scan) / 2));
  WriteFile(at("huge.jpg"), WithClaimedSize(rgb, 65500, 65500));
  WriteOverCapJpeg(at("over-cap.jpg"));
  return 0;
}
