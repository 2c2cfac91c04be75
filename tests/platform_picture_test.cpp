// Decoding location pictures and scaling them to cover the panel.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "platform/Pixmap.h"
#include "tests/TestFiles.h"

namespace {

std::string Fixture(const std::string& name) { return ScratchDirectory() + "/" + name; }

}  // namespace

TEST(ReadJpegPixmap, DecodesGreyAndRgbAndRefusesEverythingElse) {
  WriteJpeg(Fixture("grey.jpg"), 40, 30, 1);
  WriteJpeg(Fixture("rgb.jpg"), 40, 30, 3);
  WriteJpeg(Fixture("progressive.jpg"), 40, 30, 3, JpegCoding::Progressive);
  WriteJpeg(Fixture("arithmetic.jpg"), 40, 30, 3, JpegCoding::ArithmeticProgressive);
  WriteJpeg(Fixture("cmyk.jpg"), 40, 30, 4);
  const std::string whole = ReadFile(Fixture("rgb.jpg"));
  const std::size_t scan = whole.find("\xFF\xDA");
  const std::string halfScan = whole.substr(0, scan + (whole.size() - scan) / 2);
  WriteFile(Fixture("truncated.jpg"), halfScan);
  WriteFile(Fixture("header-only.jpg"), whole.substr(0, 200));
  // The data stops at a marker before the last block: the end of the picture.
  WriteFile(Fixture("ends-early.jpg"), halfScan + "\xFF\xD9");
  WriteFile(Fixture("text.jpg"), "not a picture at all");
  WriteFile(Fixture("empty.jpg"), "");
  WriteFile(Fixture("zero-width.jpg"), WithClaimedSize(whole, 0, 30));
  WriteFile(Fixture("huge.jpg"), WithClaimedSize(whole, 65500, 65500));
  // Under the decoded-size cap, but its few hundred bytes of data end early.
  WriteFile(Fixture("claims-8192.jpg"), WithClaimedSize(whole, 8192, 8192));
  std::filesystem::create_directory(Fixture("folder.jpg"));
  // Opening a pipe for reading would wait for a writer.
  ASSERT_EQ(mkfifo(Fixture("pipe.jpg").c_str(), 0600), 0);
  // A whole picture, then a hole to 4 GiB: far past the file size allowed.
  WriteFile(Fixture("padded.jpg"), whole);
  std::filesystem::resize_file(Fixture("padded.jpg"), std::uintmax_t{4} << 30);
  WriteOverCapJpeg(Fixture("over-cap.jpg"));

  const struct {
    std::string name;
    int components;  // 0: none
  } cases[] = {
      {"grey.jpg", 1},      {"rgb.jpg", 3},         {"progressive.jpg", 3}, {"cmyk.jpg", 0},
      {"truncated.jpg", 0}, {"header-only.jpg", 0}, {"ends-early.jpg", 0},  {"text.jpg", 0},
      {"empty.jpg", 0},     {"zero-width.jpg", 0},  {"huge.jpg", 0},        {"claims-8192.jpg", 0},
      {"folder.jpg", 0},    {"missing.jpg", 0},     {"arithmetic.jpg", 3},  {"pipe.jpg", 0},
      {"padded.jpg", 0},    {"over-cap.jpg", 0},
  };
  for (const auto& c : cases) {
    TPixmap picture = ReadJpegPixmap(Fixture(c.name));
    if (c.components == 0) {
      EXPECT_FALSE(picture) << c.name;
      continue;
    }
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->width, 40) << c.name;
    EXPECT_EQ(picture->height, 30) << c.name;
    EXPECT_EQ(picture->components, c.components) << c.name;
    EXPECT_EQ(picture->pixels.size(), 40u * 30u * c.components) << c.name;
  }
}

namespace {

// The process's address space now, in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  return 0;
}

}  // namespace

TEST(Pictures, MemoryThatCannotBeHadGivesNoneAndNothingElse) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own reservations leave no address space to lower a limit in";
#else
  WriteJpeg(Fixture("big.jpg"), 4000, 3000, 3);
  WriteJpeg(Fixture("big-progressive.jpg"), 4000, 3000, 3, JpegCoding::Progressive);
  const Picture picture(4000, 3000, 3);
  // Each picture needs tens of megabytes, the scaled copy some three.
  const struct {
    const char* name;
    rlim_t headroom;
    std::function<TPixmap()> load;
  } cases[] = {
      {"decoding", rlim_t{16} << 20, [] { return ReadJpegPixmap(Fixture("big.jpg")); }},
      {"decoding progressively", rlim_t{16} << 20, [] { return ReadJpegPixmap(Fixture("big-progressive.jpg")); }},
      {"scaling", rlim_t{1} << 20, [&] { return ScaleToCover(picture, 1200, 900); }},
      {"resampling", rlim_t{1} << 20, [&] { return ResampleToCover(picture, 1200, 900); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const pid_t child = fork();
    // Under the limit the load gives none; with the limit lifted again the
    // same load succeeds, so memory was all it lacked. An exception ends the
    // child as it would end the game.
    if (child == 0) [&]() noexcept {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        const rlimit lowered{AddressSpaceInUse() + c.headroom, limit.rlim_max};
        setrlimit(RLIMIT_AS, &lowered);
        const bool refused = !c.load();
        setrlimit(RLIMIT_AS, &limit);
        _exit(refused && c.load() ? 0 : 1);
      }();
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the load was not refused, or not only for want of memory";
  }
#endif
}

namespace {

// Where each marker segment of a JPEG file starts, a scan's entropy-coded
// data counted with its segment; the end of the file last.
std::vector<std::size_t> Segments(const std::string& jpeg) {
  std::vector<std::size_t> starts;
  std::size_t at = 2;  // past the start-of-image marker
  while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
    starts.push_back(at);
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xD9) break;
    at += 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
    if (marker != 0xDA) continue;
    // The data runs to the next marker that is neither a stuffed byte nor a restart.
    while (at + 1 < jpeg.size() &&
           !(static_cast<unsigned char>(jpeg[at]) == 0xFF && jpeg[at + 1] != 0 &&
             (static_cast<unsigned char>(jpeg[at + 1]) & 0xF8) != 0xD0))
      ++at;
  }
  starts.push_back(jpeg.size());
  return starts;
}

// A progressive file of the given size with its second scan, the first of
// the luma's AC coefficients, repeated with its Huffman tables until it has
// this many scans: each repeat decodes cleanly, as a whole pass over the
// picture, with no more than a warning about the progression.
void WriteManyScans(const std::string& path, int width, int height, int scans) {
  WriteJpeg(path, width, height, 3, JpegCoding::Progressive);
  const std::string whole = ReadFile(path);
  const std::vector<std::size_t> starts = Segments(whole);
  std::vector<std::size_t> scanAt;  // indexes into starts
  for (std::size_t i = 0; i + 1 < starts.size(); ++i)
    if (static_cast<unsigned char>(whole[starts[i] + 1]) == 0xDA) scanAt.push_back(i);
  // From just after the first scan up to the end of the second.
  const std::size_t from = starts[scanAt[0] + 1], to = starts[scanAt[1] + 1];
  const std::size_t end = starts[starts.size() - 2];  // the end-of-image marker
  std::string repeated = whole.substr(0, end);
  for (int has = static_cast<int>(scanAt.size()); has < scans; ++has) repeated += whole.substr(from, to - from);
  WriteFile(path, repeated + whole.substr(end));
}

}  // namespace

TEST(ReadJpegPixmap, RefusesMoreScansThanThePicturesSizeAllows) {
  // At most 500 scans, and fewer the larger the picture: twenty passes over
  // MaxPixmapBytes in all, so 447 for a picture of 9 MB.
  const struct {
    int width, height, scans;
    bool decodes;
  } cases[] = {
      {64, 48, 480, true},
      {64, 48, 520, false},
      {2000, 1500, 440, true},
      {2000, 1500, 460, false},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "-" + std::to_string(c.scans) + ".jpg";
    WriteManyScans(Fixture(name), c.width, c.height, c.scans);
    EXPECT_EQ(static_cast<bool>(ReadJpegPixmap(Fixture(name))), c.decodes) << name;
  }
}

TEST(FitCover, ScalesByTheLargerRatioAndCentres) {
  const struct {
    int width, height;
    CoverFit fit;
  } cases[] = {
      {512, 512, {384, 384, 0, 60}},   // 60 rows cut at the top and 60 at the bottom
      {768, 528, {384, 264, 0, 0}},    // exactly twice the panel
      {192, 132, {384, 264, 0, 0}},    // doubled
      {1000, 100, {2640, 264, 1128, 0}},
      {100, 1000, {384, 3840, 0, 1788}},
      {400, 270, {391, 264, 3, 0}},    // 391.1 columns: the fraction is dropped
  };
  for (const auto& c : cases) {
    const CoverFit fit = FitCover(c.width, c.height, 384, 264);
    EXPECT_EQ(fit.scaledWidth, c.fit.scaledWidth) << c.width << "x" << c.height;
    EXPECT_EQ(fit.scaledHeight, c.fit.scaledHeight) << c.width << "x" << c.height;
    EXPECT_EQ(fit.cropLeft, c.fit.cropLeft) << c.width << "x" << c.height;
    EXPECT_EQ(fit.cropTop, c.fit.cropTop) << c.width << "x" << c.height;
  }
}

TEST(ScaleToCover, ShowsTheCentreOfThePictureAtPanelSize) {
  // Top quarter red, middle half green, bottom quarter blue: a 512 x 512
  // picture loses 60 of its 384 scaled rows at each edge, so the panel's top
  // and bottom rows still fall in the red and blue bands.
  Picture picture(512, 512, 3);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      uint8_t* p = &picture.pixels[(y * 512 + x) * 3];
      p[0] = y < 128 ? 255 : 0;
      p[1] = y >= 128 && y < 384 ? 255 : 0;
      p[2] = y >= 384 ? 255 : 0;
    }
  TPixmap shown = ScaleToCover(picture, 384, 264);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->width, 384);
  EXPECT_EQ(shown->height, 264);
  auto pixel = [&](int x, int y) { return &shown->pixels[(y * 384 + x) * 3]; };
  EXPECT_EQ(pixel(10, 0)[0], 255);    // row 60 of the scaled picture: red band (rows 0-95)
  EXPECT_EQ(pixel(10, 131)[1], 255);  // the middle
  EXPECT_EQ(pixel(10, 263)[2], 255);  // row 323: blue band (rows 288-383)
}

TEST(ScaleToCover, ResamplesSmoothlyAndKeepsGreyGrey) {
  // A one-pixel checkerboard halved: nearest-neighbour sampling would give
  // pure black or white, smooth scaling the grey between.
  Picture board(768, 528, 1);
  for (int y = 0; y < 528; ++y)
    for (int x = 0; x < 768; ++x) board.pixels[y * 768 + x] = (x + y) % 2 ? 255 : 0;
  TPixmap shown = ScaleToCover(board, 384, 264);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->components, 1);
  for (int i : {0, 1000, 384 * 132 + 200, 384 * 264 - 1}) {
    EXPECT_GT(shown->pixels[i], 100) << i;
    EXPECT_LT(shown->pixels[i], 155) << i;
  }
}

TEST(ScaleToCover, GivesNoneForAnEmptyPictureOrPanel) {
  EXPECT_FALSE(ScaleToCover(Picture(0, 0, 3), 384, 264));
  EXPECT_FALSE(ScaleToCover(Picture(10, 10, 3), 0, 264));
}

TEST(ScaleToCover, HalvingGivesTheGeneralResamplersVeryBits) {
  // Noise over the whole range, and samples of only 0 and 255, where every
  // rounding case of a 2 x 2 sum turns up and any clamp would show.
  enum class Fill { Noise, Extremes };
  const struct {
    int width, height, components, panelWidth, panelHeight;
    Fill fill;
  } cases[] = {
      {768, 528, 3, 384, 264, Fill::Noise},    {768, 528, 1, 384, 264, Fill::Noise},
      {768, 528, 3, 384, 264, Fill::Extremes}, {768, 528, 1, 384, 264, Fill::Extremes},
      {900, 528, 3, 384, 264, Fill::Noise},    // cropped at the sides
      {768, 700, 1, 384, 264, Fill::Extremes}, // cropped at top and bottom, an odd number of rows
      {770, 528, 3, 384, 264, Fill::Noise},    // one column more when halved than the panel has
      {2, 2, 1, 1, 1, Fill::Extremes},         {6, 10, 3, 3, 5, Fill::Noise},
  };
  std::mt19937 random(20240611);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.components));
    Picture picture(c.width, c.height, c.components);
    for (uint8_t& sample : picture.pixels)
      sample = c.fill == Fill::Noise ? static_cast<uint8_t>(random()) : (random() & 1 ? 255 : 0);
    const TPixmap halved = ScaleToCover(picture, c.panelWidth, c.panelHeight);
    const TPixmap general = ResampleToCover(picture, c.panelWidth, c.panelHeight);
    ASSERT_TRUE(halved && general);
    EXPECT_EQ(halved->width, general->width);
    EXPECT_EQ(halved->height, general->height);
    EXPECT_EQ(halved->components, general->components);
    EXPECT_TRUE(halved->pixels == general->pixels);
  }
}
