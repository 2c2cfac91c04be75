// Arbitrary bytes through the picture loader and the cover scaling, the way
// the game treats a location picture it finds on disk.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Pixmap.h"

namespace {

constexpr int PanelWidth = 384;
constexpr int PanelHeight = 264;

// The loader takes a path, so every input is written to the same file, in a
// directory of this process's own.
const std::string& InputPath() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "picture-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) __builtin_trap();
    static const std::string directory = pattern;
    std::atexit([] { std::filesystem::remove_all(directory); });
    return directory + "/input.jpg";
  }();
  return path;
}

void WriteInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(InputPath().c_str(), "wb");
  if (!file) __builtin_trap();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) __builtin_trap();
  if (std::fclose(file) != 0) __builtin_trap();
}

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

std::size_t PixelCount(const Picture& picture) {
  return static_cast<std::size_t>(picture.width) * picture.height * picture.components;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInput(data, size);
  const TPixmap picture = ReadJpegPixmap(InputPath());
  if (!picture) return 0;
  Require(picture->width > 0 && picture->height > 0);
  Require(picture->components == 1 || picture->components == 3);
  Require(picture->pixels.size() == PixelCount(*picture));
  Require(picture->pixels.size() <= MaxPixmapBytes);

  const TPixmap shown = ScaleToCover(*picture, PanelWidth, PanelHeight);
  Require(shown != nullptr);
  Require(shown->width == PanelWidth && shown->height == PanelHeight);
  Require(shown->components == picture->components);
  Require(shown->pixels.size() == PixelCount(*shown));
  return 0;
}
