/*
 * Makes files for tests to read back. WriteJpeg encodes a gradient through libjpeg, and
 * WithClaimedSize alters the dimensions in the bytes of such a file without touching its image
 * data. WriteOverCapJpeg joins the two, with ReadFile and WriteFile carrying the bytes between
 * memory and disk.
 */
#include "tests/TestFiles.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

std::string ScratchDirectory() {
  // The initialiser runs once, so each call in a process gives the same directory.
  static std::string directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvak-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
    // The exit handler can capture nothing, so it needs a static string; building that before
    // registering the handler keeps it alive until the handler has run.
    static std::string removeAtExit = pattern;
    std::atexit([] { std::filesystem::remove_all(removeAtExit); });
    return pattern;
  }();
  return directory;
}

void WriteJpeg(const std::string& path, int width, int height, int components, JpegCoding coding) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (coding != JpegCoding::Baseline) jpeg_simple_progression(&info);
  // Set after jpeg_set_defaults, which would overwrite it.
  info.arith_code = coding == JpegCoding::ArithmeticProgressive;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c)
        row[x * components + c] = static_cast<JSAMPLE>((x * 255 / std::max(1, width - 1) + c * 60 + info.next_scanline) & 0xff);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

std::string WithClaimedSize(const std::string& jpeg, int width, int height) {
  std::string patched = jpeg;
  // Adding to i, rather than subtracting from the size, keeps input shorter than ten bytes from
  // wrapping round; without a frame header the copy comes back unchanged.
  for (std::size_t i = 0; i + 9 < patched.size(); ++i) {
    const auto marker = static_cast<unsigned char>(patched[i + 1]);
    // A frame header, Huffman or arithmetic coded (FF C0, C2, C9 or CA):
    // length, precision, height, width.
    if (static_cast<unsigned char>(patched[i]) == 0xFF &&
        (marker == 0xC0 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA)) {
      // Big-endian 16-bit fields: 6000 is 0x1770, stored as 17 70. Larger values than 65535 do not
      // fit.
      patched[i + 5] = static_cast<char>(height >> 8);
      patched[i + 6] = static_cast<char>(height & 0xFF);
      patched[i + 7] = static_cast<char>(width >> 8);
      patched[i + 8] = static_cast<char>(width & 0xFF);
      break;
    }
  }
  return patched;
}

void WriteOverCapJpeg(const std::string& path) {
  WriteJpeg(path, 40, 30, 3, JpegCoding::ArithmeticProgressive);
  // ReadFile has returned all the bytes before WriteFile truncates the same path.
  WriteFile(path, WithClaimedSize(ReadFile(path), 6000, 6000));
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}
