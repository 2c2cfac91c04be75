// Starts a program and times it from the outside, through the X server only:
// from just before exec until a top-level window with the given title is
// mapped, and until a band across the middle of the given rectangle of that
// window stops being one colour (the picture is on screen). The program is
// neither changed nor asked to print anything.
//
// Usage: bench_observer [--hold] TITLE X Y WIDTH HEIGHT -- PROGRAM [ARGUMENTS...]
// Prints one line: "mapped_ms=M drawn_ms=D pid=P window=W". Without --hold the
// program is then ended; with --hold the observer waits until it ends by
// itself (its window closed), so that others can look at it meanwhile.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Timeout = std::chrono::seconds(20);
// Rows of the rectangle read at each look: few enough that looking often
// costs the X server next to nothing.
constexpr int BandRows = 16;
constexpr auto LookInterval = std::chrono::microseconds(250);

struct Options {
  bool hold = false;
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;
  char** program = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  int next = 1;
  if (next < argc && std::strcmp(argv[next], "--hold") == 0) {
    options.hold = true;
    ++next;
  }
  if (argc - next < 7 || std::strcmp(argv[next + 5], "--") != 0) return false;
  options.title = argv[next];
  options.x = std::atoi(argv[next + 1]);
  options.y = std::atoi(argv[next + 2]);
  options.width = std::atoi(argv[next + 3]);
  options.height = std::atoi(argv[next + 4]);
  options.program = argv + next + 6;
  return options.width > 0 && options.height > 0;
}

// A window that vanishes or is not viewable yet makes requests on it fail;
// that is expected here and only means "look again".
int IgnoreError(Display*, XErrorEvent*) { return 0; }

std::string WindowTitle(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!title.empty()) return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

bool IsMapped(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
}

// True once the band shows more than one colour; false while it is uniform or
// cannot be read yet.
bool BandIsDrawn(Display* display, Window window, const Options& options) {
  const int rows = std::min(BandRows, options.height);
  const int top = options.y + (options.height - rows) / 2;
  XImage* image = XGetImage(display, window, options.x, top, options.width, rows, AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool drawn = false;
  for (int row = 0; row < rows && !drawn; ++row)
    for (int column = 0; column < options.width && !drawn; ++column)
      drawn = XGetPixel(image, column, row) != first;
  XDestroyImage(image);
  return drawn;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t Launch(char** program) {
  const pid_t child = fork();
  if (child == 0) {
    execv(program[0], program);
    std::perror("exec");
    _exit(127);
  }
  return child;
}

// Waits until a window with the title is mapped; gives it, or None on timeout
// or when the program ends first.
Window AwaitMappedWindow(Display* display, const Options& options, pid_t child, Clock::time_point start) {
  std::set<Window> candidates;
  while (Clock::now() - start < Timeout) {
    if (waitpid(child, nullptr, WNOHANG) == child) return None;
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      Window window = None;
      if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display)) {
        window = event.xcreatewindow.window;
        candidates.insert(window);
        XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
      } else if (event.type == MapNotify || event.type == PropertyNotify) {
        window = event.type == MapNotify ? event.xmap.window : event.xproperty.window;
      }
      if (window == None || !candidates.count(window)) continue;
      // Asked again rather than trusted to the event: the window may have been
      // mapped, or titled, before the observer was listening to it.
      if (WindowTitle(display, window) == options.title && IsMapped(display, window)) return window;
    }
    std::this_thread::sleep_for(LookInterval);
  }
  return None;
}

bool AwaitDrawn(Display* display, Window window, const Options& options, pid_t child, Clock::time_point start) {
  while (Clock::now() - start < Timeout) {
    if (BandIsDrawn(display, window, options)) return true;
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    std::this_thread::sleep_for(LookInterval);
  }
  return false;
}

void EndChild(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--hold] TITLE X Y WIDTH HEIGHT -- PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = Launch(options.program);
  const Window window = AwaitMappedWindow(display, options, child, start);
  const double mapped = MillisecondsSince(start);
  if (window == None || !AwaitDrawn(display, window, options, child, start)) {
    std::fprintf(stderr, "%s: no window \"%s\" with a picture drawn\n", argv[0], options.title.c_str());
    EndChild(child);
    return 1;
  }
  const double drawn = MillisecondsSince(start);
  std::printf("mapped_ms=%.2f drawn_ms=%.2f pid=%d window=%lu\n", mapped, drawn, static_cast<int>(child), window);
  std::fflush(stdout);

  if (!options.hold) {
    EndChild(child);
    return 0;
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
