// Arbitrary bytes through the picture loader and the cover scaling, the way
// the game treats a location picture it finds on disk.
#include <stdlib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/Pixmap.h"

namespace {

constexpr int PanelWidth = 384;
constexpr int PanelHeight = 264;

// Inputs claiming more pixels are not decoded. One that claims tens of
// megapixels is decoded and scaled in full, taking up to a third of a second
// and hundreds of megabytes, and as such inputs gather in the corpus the run
// slows several times over. The loader's refusal of oversized pictures has
// tests of its own.
constexpr std::uint64_t MaxFuzzedPixels = std::uint64_t{1} << 20;

// libjpeg's own error handler ends the process; this one jumps back out.
struct HeaderErrors {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

[[noreturn]] void OnHeaderError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<HeaderErrors*>(info->err)->escape, 1);
}

// Warnings about the data are the loader's business, and would flood the log.
void IgnoreMessage(j_common_ptr, int) {}

// Kept apart so that nothing with a destructor lives in the frame that setjmp
// returns to. An input whose header does not read is still given to the
// loader, whose own handling of it is part of what is fuzzed.
bool ClaimsTooManyPixels(const uint8_t* data, size_t size) {
  jpeg_decompress_struct info{};
  HeaderErrors errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnHeaderError;
  errors.base.emit_message = IgnoreMessage;
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  const bool tooMany = std::uint64_t{info.image_width} * info.image_height > MaxFuzzedPixels;
  jpeg_destroy_decompress(&info);
  return tooMany;
}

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
  if (ClaimsTooManyPixels(data, size)) return 0;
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
