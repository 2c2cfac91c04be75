// Prints how many distinct colours a rectangle of a window shows on screen:
// 1 means nothing is drawn there but the background.
// Usage: region_colours WINDOW_ID X Y WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s WINDOW_ID X Y WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const unsigned width = std::atoi(argv[4]), height = std::atoi(argv[5]);
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "cannot read the window\n");
    return 2;
  }
  std::set<unsigned long> colours;
  for (unsigned row = 0; row < height; ++row)
    for (unsigned column = 0; column < width; ++column) colours.insert(XGetPixel(image, column, row));
  std::printf("%zu\n", colours.size());
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
