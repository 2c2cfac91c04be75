// The floor the game's start-up and memory are measured against: about the
// least an FLTK program does to show the game's opening screen. The same
// 800 x 600 window and title, a wrapping text display where the story pane
// stands holding the same opening text, and one box where the picture panel
// stands showing the front yard, decoded with libjpeg and scaled to cover the
// box by the toolkit's own bilinear copy. None of the game's code runs here;
// only its texts are borrowed.
//
// Usage: bench_floor PICTURE.jpg
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
// jpeglib.h needs FILE declared before it.
#include <jpeglib.h>

#include "app/StoryIntro.h"
#include "world/StoryText.h"

namespace {

// The game's own title and prompt, repeated here so that the floor links
// nothing of the game.
constexpr const char* Title = "Orvak: Ascent at the Thornwall Bluffs, v1.0";
constexpr const char* Prompt = "WHAT DO YOU WANT TO DO? ";

constexpr int PanelWidth = 384;
constexpr int PanelHeight = 264;

std::string OpeningText() {
  // The front yard holds nothing to list, so its listing is a bare line break.
  return std::string(Title) + std::string(kStoryIntro) + std::string(StoryText::kFrontYardDesc) + "\n" + Prompt;
}

struct Decoded {
  int width = 0;
  int height = 0;
  int components = 0;
  std::vector<unsigned char> pixels;
};

// libjpeg's default error handling, which ends the process, is good enough
// for a benchmark fed a known picture.
bool DecodeJpeg(const char* path, Decoded& picture) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.components = info.output_components;
  const std::size_t stride = static_cast<std::size_t>(picture.width) * picture.components;
  picture.pixels.resize(stride * picture.height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}

// Scaled by the larger factor so that the picture covers the box; the box
// centres it and clips what overflows. The decoded pixels go once scaled.
std::unique_ptr<Fl_Image> LoadCover(const char* path) {
  Decoded picture;
  if (!DecodeJpeg(path, picture)) return nullptr;
  Fl_RGB_Image source(picture.pixels.data(), picture.width, picture.height, picture.components);
  const double factor = std::max(static_cast<double>(PanelWidth) / picture.width,
                                 static_cast<double>(PanelHeight) / picture.height);
  Fl_RGB_Image::RGB_scaling(FL_RGB_SCALING_BILINEAR);
  return std::unique_ptr<Fl_Image>(
      source.copy(static_cast<int>(picture.width * factor), static_cast<int>(picture.height * factor)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE.jpg\n", argv[0]);
    return 2;
  }
  Fl_Double_Window window(800, 600, Title);
  Fl_Text_Buffer buffer;
  Fl_Text_Display story(4, 4, 396, 596);
  story.buffer(&buffer);
  story.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
  story.textfont(FL_HELVETICA);
  story.textsize(12);
  buffer.text(OpeningText().c_str());
  story.insert_position(buffer.length());
  story.show_insert_position();

  Fl_Box panel(404, 4, PanelWidth, PanelHeight);
  panel.box(FL_NO_BOX);
  panel.align(FL_ALIGN_INSIDE | FL_ALIGN_CENTER | FL_ALIGN_CLIP);
  window.end();
  // Shown before the picture is decoded, as the game does, so that decoding
  // overlaps the window manager's mapping of the window. show() only queues
  // the map request; the game's start-up sends it on by asking the server a
  // question before it decodes, and so it is sent on here.
  window.show();
  XFlush(fl_display);
  std::unique_ptr<Fl_Image> shown = LoadCover(argv[1]);
  if (!shown) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  panel.image(shown.get());
  panel.redraw();
  const int status = Fl::run();
  story.buffer(static_cast<Fl_Text_Buffer*>(nullptr));
  return status;
}
