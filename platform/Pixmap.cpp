#include "platform/Pixmap.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>

Picture::Picture(int width, int height, int components)
    : width(width), height(height), components(components),
      pixels(static_cast<std::size_t>(width) * height * components) {}

namespace {

// libjpeg's own error handler ends the process; ours jumps back out of the
// decoder instead, and remembers warnings such as a premature end of data.
struct DecodeErrors {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

[[noreturn]] void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<DecodeErrors*>(info->err)->escape, 1);
}

void OnMessage(j_common_ptr info, int level) {
  // Level -1 is a warning about the data (a truncated or corrupt stream);
  // a picture that is not whole is not shown.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnError(info);
}

// A crafted progressive file can hold thousands of tiny scans, each a full
// pass over the picture; no honest picture has more than a few dozen.
constexpr int MaxScans = 500;

struct ScanLimit {
  jpeg_progress_mgr base;
  j_decompress_ptr info;
};

void OnProgress(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > MaxScans) OnError(common);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Kept out of ReadJpegPixmap so that nothing with a destructor lives in the
// frame that setjmp returns to.
bool Decode(std::FILE* file, TPixmap& result) {
  jpeg_decompress_struct info{};
  DecodeErrors errors{};
  ScanLimit progress{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  progress.base.progress_monitor = OnProgress;
  info.progress = &progress.base;
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  const int components = info.num_components;
  const std::size_t bytes = std::size_t{info.image_width} * info.image_height * std::max(components, 1);
  if (info.image_width == 0 || (components != 1 && components != 3) || bytes > MaxPixmapBytes) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);
  result = std::make_shared<Picture>(info.output_width, info.output_height, info.output_components);
  const std::size_t stride = std::size_t{info.output_width} * info.output_components;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = result->pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

TPixmap ReadJpegPixmap(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return nullptr;
  TPixmap result;
  if (!Decode(file.get(), result)) return nullptr;
  return result;
}

CoverFit FitCover(int pictureWidth, int pictureHeight, int panelWidth, int panelHeight) {
  CoverFit fit{};
  // Compared and scaled in integers: pw/iw >= ph/ih exactly when pw*ih >= ph*iw.
  const long long iw = pictureWidth, ih = pictureHeight, pw = panelWidth, ph = panelHeight;
  if (pw * ih >= ph * iw) {
    fit.scaledWidth = panelWidth;
    fit.scaledHeight = static_cast<int>(ih * pw / iw);
  } else {
    fit.scaledWidth = static_cast<int>(iw * ph / ih);
    fit.scaledHeight = panelHeight;
  }
  fit.cropLeft = (fit.scaledWidth - panelWidth) / 2;
  fit.cropTop = (fit.scaledHeight - panelHeight) / 2;
  return fit;
}

namespace {

// For each output position along one axis: the source samples it blends and
// their weights.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<int> index;
  std::vector<float> weight;
};

Taps MakeTaps(int sourceLength, int scaledLength, int crop, int outputLength) {
  Taps taps;
  const double scale = static_cast<double>(scaledLength) / sourceLength;
  // Shrinking widens the tent so every source sample counts; growing keeps it
  // one sample wide, which is bilinear interpolation.
  const double radius = std::max(1.0, 1.0 / scale);
  for (int out = 0; out < outputLength; ++out) {
    const double centre = (out + crop + 0.5) / scale - 0.5;
    const int low = static_cast<int>(std::floor(centre - radius)) + 1;
    const int high = static_cast<int>(std::ceil(centre + radius)) - 1;
    taps.first.push_back(static_cast<int>(taps.index.size()));
    double total = 0;
    const std::size_t start = taps.weight.size();
    for (int s = low; s <= high; ++s) {
      const double w = 1.0 - std::abs(s - centre) / radius;
      if (w <= 0) continue;
      taps.index.push_back(std::clamp(s, 0, sourceLength - 1));
      taps.weight.push_back(static_cast<float>(w));
      total += w;
    }
    if (taps.weight.size() == start) {  // cannot happen with radius >= 1, kept safe
      taps.index.push_back(std::clamp(static_cast<int>(std::lround(centre)), 0, sourceLength - 1));
      taps.weight.push_back(1.0f);
      total = 1;
    }
    for (std::size_t i = start; i < taps.weight.size(); ++i) taps.weight[i] = static_cast<float>(taps.weight[i] / total);
    taps.count.push_back(static_cast<int>(taps.weight.size() - start));
  }
  return taps;
}

}  // namespace

TPixmap ScaleToCover(const Picture& picture, int panelWidth, int panelHeight) {
  if (picture.width <= 0 || picture.height <= 0 || panelWidth <= 0 || panelHeight <= 0) return nullptr;
  const CoverFit fit = FitCover(picture.width, picture.height, panelWidth, panelHeight);
  const Taps across = MakeTaps(picture.width, fit.scaledWidth, fit.cropLeft, panelWidth);
  const Taps down = MakeTaps(picture.height, fit.scaledHeight, fit.cropTop, panelHeight);
  const int channels = picture.components;

  // Horizontal pass, then the vertical pass. Only the source rows that some
  // panel row blends are scaled across: a tall picture loses most of its rows
  // to the crop, and scaling them all made a narrow 65000-row picture cost
  // most of a second and 300 MB.
  const auto [lowest, highest] = std::minmax_element(down.index.begin(), down.index.end());
  const int firstRow = *lowest;
  const int rowCount = *highest - firstRow + 1;
  std::vector<float> wide(static_cast<std::size_t>(panelWidth) * rowCount * channels);
  for (int y = 0; y < rowCount; ++y) {
    const uint8_t* row = picture.pixels.data() + static_cast<std::size_t>(firstRow + y) * picture.width * channels;
    float* out = wide.data() + static_cast<std::size_t>(y) * panelWidth * channels;
    for (int x = 0; x < panelWidth; ++x) {
      for (int c = 0; c < channels; ++c) {
        float sum = 0;
        for (int t = 0; t < across.count[x]; ++t) {
          const int k = across.first[x] + t;
          sum += across.weight[k] * row[across.index[k] * channels + c];
        }
        out[x * channels + c] = sum;
      }
    }
  }
  auto result = std::make_shared<Picture>(panelWidth, panelHeight, channels);
  const std::size_t stride = static_cast<std::size_t>(panelWidth) * channels;
  for (int y = 0; y < panelHeight; ++y) {
    uint8_t* out = result->pixels.data() + y * stride;
    for (std::size_t i = 0; i < stride; ++i) {
      float sum = 0;
      for (int t = 0; t < down.count[y]; ++t) {
        const int k = down.first[y] + t;
        sum += down.weight[k] * wide[(down.index[k] - firstRow) * stride + i];
      }
      out[i] = static_cast<uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
    }
  }
  return result;
}
