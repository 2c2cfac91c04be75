#include "platform/Pixmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // a picture that is not whole is not shown, whether its data stops at the
  // end of the file or at a marker before its last block. The second is also
  // how a 1 kB file claiming 8192 x 8192 pixels would decode to 192 MB of grey.
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) OnError(info);
}

// A crafted progressive file can hold thousands of tiny scans, each a full
// pass over the picture; no honest picture has more than a few dozen. On a
// large picture each pass costs tens of milliseconds, so fewer are allowed the
// larger it is: twenty passes' worth of the largest picture taken, where an
// honest progressive file makes about ten.
constexpr int MaxScans = 500;
constexpr std::size_t MaxScannedBytes = 20 * MaxPixmapBytes;

int ScansAllowed(std::size_t pictureBytes) {
  return static_cast<int>(std::min<std::size_t>(MaxScans, MaxScannedBytes / std::max<std::size_t>(pictureBytes, 1)));
}

struct ScanLimit {
  jpeg_progress_mgr base;
  int scansAllowed;
};

void OnProgress(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > reinterpret_cast<ScanLimit*>(info->progress)->scansAllowed) OnError(common);
}

// Gives none, rather than throwing, when memory for the picture can't be had.
TPixmap NewPicture(int width, int height, int components) noexcept {
  try {
    return std::make_shared<Picture>(width, height, components);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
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
  progress.scansAllowed = MaxScans;
  info.progress = &progress.base;
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  const int components = info.num_components;
  const std::size_t bytes = std::size_t{info.image_width} * info.image_height * std::max(components, 1);
  if (info.image_width == 0 || (components != 1 && components != 3) || bytes > MaxPixmapBytes) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The decoder may have what the picture leaves of the cap. Its whole-image
  // coefficient buffers (progressive and multi-scan files) are the only part
  // that grows with the area, and with no backing store a request beyond the
  // limit is an error rather than an allocation.
  info.mem->max_memory_to_use = std::max<long>(static_cast<long>(MaxPixmapBytes - bytes), 1);
  progress.scansAllowed = ScansAllowed(bytes);
  info.out_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);
  result = NewPicture(static_cast<int>(info.output_width), static_cast<int>(info.output_height), info.output_components);
  if (!result) {
    jpeg_destroy_decompress(&info);
    return false;
  }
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
  // Opened without blocking, so that a named pipe does not wait for a writer;
  // then only a regular file of a picture's size is read, judged by what was
  // opened rather than by a second look at the path.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  std::unique_ptr<std::FILE, FileCloser> file(fdopen(descriptor, "rb"));
  if (!file) {
    close(descriptor);
    return nullptr;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<unsigned long long>(status.st_size) > MaxPictureFileBytes)
    return nullptr;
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

// Weights are fixed point: the taps of one output sample add up to One.
constexpr int WeightBits = 14;
constexpr int32_t One = 1 << WeightBits;

// For each output position along one axis: the first source sample it blends
// and the weights of that and the following samples.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<int> offset;  // where an output position's weights start in weight
  std::vector<int32_t> weight;
};

// Shrinking averages the source samples each output sample covers, by how
// much of each it covers; growing interpolates between the two nearest.
Taps MakeTaps(int sourceLength, int scaledLength, int crop, int outputLength) {
  Taps taps;
  const double step = static_cast<double>(sourceLength) / scaledLength;  // source samples per output sample
  std::vector<double> weights;
  for (int out = 0; out < outputLength; ++out) {
    weights.clear();
    int first;
    if (step >= 1.0) {
      const double begin = (out + crop) * step;
      const double end = begin + step;
      first = static_cast<int>(std::floor(begin));
      for (int s = first; s < end && s < sourceLength; ++s)
        weights.push_back(std::min<double>(s + 1, end) - std::max<double>(s, begin));
    } else {
      const double centre = std::clamp((out + crop + 0.5) * step - 0.5, 0.0, sourceLength - 1.0);
      first = static_cast<int>(std::floor(centre));
      const double fraction = centre - first;
      weights.push_back(1.0 - fraction);
      if (first + 1 < sourceLength) weights.push_back(fraction);
    }
    double total = 0;
    for (double w : weights) total += w;
    taps.first.push_back(first);
    taps.offset.push_back(static_cast<int>(taps.weight.size()));
    taps.count.push_back(static_cast<int>(weights.size()));
    // Rounded so the sum stays One: the remainder goes to the last tap.
    int32_t given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      const int32_t w = i + 1 == weights.size() ? One - given : static_cast<int32_t>(std::lround(weights[i] / total * One));
      taps.weight.push_back(w);
      given += w;
    }
  }
  return taps;
}

// The horizontal pass over one row that the vertical pass made, for pictures
// of Channels components; the row starts at source column firstColumn and
// its samples carry 8 bits of fraction.
template <int Channels>
void ScaleRow(const int32_t* row, int firstColumn, const Taps& across, uint8_t* out) {
  const int width = static_cast<int>(across.first.size());
  for (int x = 0; x < width; ++x) {
    const int32_t* weight = &across.weight[across.offset[x]];
    const int32_t* in = row + (across.first[x] - firstColumn) * Channels;
    int32_t sum[Channels];
    for (int c = 0; c < Channels; ++c) sum[c] = 1 << (WeightBits + 7);  // rounds the final shift
    for (int t = 0; t < across.count[x]; ++t, in += Channels)
      for (int c = 0; c < Channels; ++c) sum[c] += weight[t] * in[c];
    for (int c = 0; c < Channels; ++c) out[x * Channels + c] = static_cast<uint8_t>(std::clamp(sum[c] >> (WeightBits + 8), 0, 255));
  }
}

// Both axes exactly halved (every location picture on its panel): each output
// sample is the rounded mean of a 2 x 2 block. The taps give each source
// sample a weight of One / 2 on each axis, so the general passes compute
// (a + b) << 7 down, then (2^21 + (a + b + c + d) << 20) >> 22 across: the
// same value, bit for bit.
template <int Channels>
void Halve(const Picture& picture, const CoverFit& fit, Picture& result) {
  const std::size_t sourceStride = static_cast<std::size_t>(picture.width) * Channels;
  const int width = result.width;
  for (int y = 0; y < result.height; ++y) {
    const uint8_t* top = picture.pixels.data() + 2 * static_cast<std::size_t>(y + fit.cropTop) * sourceStride +
                         2 * static_cast<std::size_t>(fit.cropLeft) * Channels;
    const uint8_t* bottom = top + sourceStride;
    uint8_t* out = result.pixels.data() + static_cast<std::size_t>(y) * width * Channels;
    for (int x = 0; x < width; ++x, top += 2 * Channels, bottom += 2 * Channels, out += Channels)
      for (int c = 0; c < Channels; ++c) out[c] = static_cast<uint8_t>((top[c] + top[c + Channels] + bottom[c] + bottom[c + Channels] + 2) >> 2);
  }
}

bool CanScale(const Picture& picture, int panelWidth, int panelHeight) {
  return picture.width > 0 && picture.height > 0 && panelWidth > 0 && panelHeight > 0 &&
         (picture.components == 1 || picture.components == 3);
}

// The general resampler, for a picture and panel that CanScale accepts. Its
// tables, its row and the result all allocate: none when memory runs out.
TPixmap Resample(const Picture& picture, const CoverFit& fit, int panelWidth, int panelHeight) try {
  const Taps across = MakeTaps(picture.width, fit.scaledWidth, fit.cropLeft, panelWidth);
  const Taps down = MakeTaps(picture.height, fit.scaledHeight, fit.cropTop, panelHeight);
  const int channels = picture.components;
  const std::size_t sourceStride = static_cast<std::size_t>(picture.width) * channels;
  const std::size_t stride = static_cast<std::size_t>(panelWidth) * channels;

  // Vertical pass first, along contiguous rows, then the horizontal pass over
  // the few rows it leaves. Only the source rows and columns that survive the
  // crop are read: a very wide or tall picture costs no more than its visible part.
  const int firstColumn = across.first.front();
  const int lastColumn = across.first.back() + across.count.back() - 1;
  const std::size_t begin = static_cast<std::size_t>(firstColumn) * channels;
  const std::size_t span = static_cast<std::size_t>(lastColumn - firstColumn + 1) * channels;
  auto result = std::make_shared<Picture>(panelWidth, panelHeight, channels);
  std::vector<int32_t> tall(span);
  for (int y = 0; y < panelHeight; ++y) {
    const int32_t* weight = &down.weight[down.offset[y]];
    const uint8_t* in = picture.pixels.data() + down.first[y] * sourceStride + begin;
    // Every output sample has at least one tap; the first sets the row.
    for (std::size_t i = 0; i < span; ++i) tall[i] = weight[0] * in[i];
    in += sourceStride;
    for (int t = 1; t < down.count[y]; ++t, in += sourceStride)
      for (std::size_t i = 0; i < span; ++i) tall[i] += weight[t] * in[i];
    // Down to 8 bits of fraction, so that the horizontal pass fits in 32 bits.
    for (int32_t& sample : tall) sample >>= WeightBits - 8;
    uint8_t* out = result->pixels.data() + y * stride;
    if (channels == 3)
      ScaleRow<3>(tall.data(), firstColumn, across, out);
    else
      ScaleRow<1>(tall.data(), firstColumn, across, out);
  }
  return result;
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace

TPixmap ScaleToCover(const Picture& picture, int panelWidth, int panelHeight) {
  if (!CanScale(picture, panelWidth, panelHeight)) return nullptr;
  const CoverFit fit = FitCover(picture.width, picture.height, panelWidth, panelHeight);
  if (picture.width != 2 * fit.scaledWidth || picture.height != 2 * fit.scaledHeight)
    return Resample(picture, fit, panelWidth, panelHeight);
  TPixmap result = NewPicture(panelWidth, panelHeight, picture.components);
  if (!result) return nullptr;
  if (picture.components == 3)
    Halve<3>(picture, fit, *result);
  else
    Halve<1>(picture, fit, *result);
  return result;
}

TPixmap ResampleToCover(const Picture& picture, int panelWidth, int panelHeight) {
  if (!CanScale(picture, panelWidth, panelHeight)) return nullptr;
  return Resample(picture, FitCover(picture.width, picture.height, panelWidth, panelHeight), panelWidth, panelHeight);
}
