// Pictures: decoding JPEG files and scaling them to cover a panel.
//
// A pixmap is 8-bit grey (1 component) or 24-bit RGB (3 components), rows top
// to bottom with no padding. Decoding and scaling never end, hang or crash
// the program: every failure gives none, running out of memory included.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

// Leaves the samples of a new picture as they come from the allocator: the
// decoder and the scaler write every one of them at once, so zeroing a
// megabyte first would be work thrown away.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };
  UnfilledAllocator() = default;
  template <class U>
  UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};

class Picture : public Object {
 public:
  // The samples are not initialised: whoever makes a picture writes them all.
  Picture(int width, int height, int components);
  int width;
  int height;
  int components;
  std::vector<uint8_t, UnfilledAllocator<uint8_t>> pixels;
};

using TPixmap = std::shared_ptr<Picture>;

// Gives none when the path is not a regular file (a named pipe or a device is
// refused without waiting on it), the file cannot be opened, is larger than
// MaxPictureFileBytes, is not a complete decodable JPEG, is 0 pixels wide, has
// a component count other than 1 or 3, its decoding, the picture and the
// decoder's own buffers together, would need more than MaxPixmapBytes, or
// the memory for it can't be had.
TPixmap ReadJpegPixmap(const std::string& path);

// A picture larger than this (decoded) is refused rather than allowed to
// exhaust memory: 64 megapixels of RGB, far beyond any location picture.
constexpr std::size_t MaxPixmapBytes = std::size_t{192} << 20;

// A larger file is refused unread: the decoder would spend seconds skipping
// through it on every visit. The location pictures are under 200 kB. What
// MaxPixmapBytes lets through is at most a baseline photograph of 64
// megapixels, which takes some 20 to 40 MB at a high quality; a progressive
// one also holds two bytes of coefficients a sample while it decodes, so it
// stops at about 33 megapixels with its colour halved both ways (4:2:0) and
// 22 with full colour (4:4:4).
constexpr std::size_t MaxPictureFileBytes = std::size_t{64} << 20;

// Cover scaling: the factor is the larger of the two panel-to-picture ratios,
// so the scaled picture covers the panel; its sizes drop their fractions.
struct CoverFit {
  int scaledWidth;
  int scaledHeight;
  int cropLeft;  // columns of the scaled picture cut off at the left
  int cropTop;   // rows cut off at the top
};
CoverFit FitCover(int pictureWidth, int pictureHeight, int panelWidth, int panelHeight);

// The panel-sized part of the picture, scaled as FitCover says and centred,
// resampled smoothly (area averaging when shrinking, bilinear when growing). Keeps the
// picture's component count. Gives none for an empty picture or panel, or
// when memory for the scaling can't be had.
// Exactly halving both axes takes a shortcut with the same result.
TPixmap ScaleToCover(const Picture& picture, int panelWidth, int panelHeight);

// The same resampling without the shortcut, for any factor.
TPixmap ResampleToCover(const Picture& picture, int panelWidth, int panelHeight);
