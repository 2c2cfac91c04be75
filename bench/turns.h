// The side of a taking-turns benchmark that runs in a pressed program (the
// game's or the peer's): commands arrive one line at a time on standard
// input, answers leave one line at a time on descriptor 3, so that whatever
// the program prints itself cannot get in between. bench/turns.cpp is the
// other side. The program answers "ready" once its window is on screen, at
// the place it was given.
//
//   press        one timed press of the walk; answered "MS BUTTONS"
//   check        whether the window's frame lies wholly on the screen and
//                clear of every other window; answered "clear" or why not
//   walk N       N presses of the walk, untimed; answered "done"
//   story FILE   the story pane's whole text written to FILE; answered "done"
//
// BUTTONS are the action buttons the window shows after the press, top to
// bottom, each "caption@x,y,w,h", joined by '|', so that the two programs'
// columns can be compared.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace turns {

using Clock = std::chrono::steady_clock;

inline double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

inline void Answer(const std::string& line) {
  static std::FILE* answers = fdopen(3, "w");
  if (!answers) {
    std::fprintf(stderr, "descriptor 3 is not open for answers\n");
    std::exit(2);
  }
  std::fputs(line.c_str(), answers);
  std::fputc('\n', answers);
  std::fflush(answers);
}

// Adds one button to a BUTTONS line, in the format both programs answer with.
inline void AddButton(std::string& line, const std::string& caption, int x, int y, int width, int height) {
  if (!line.empty()) line += '|';
  line += caption + '@' + std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(width) + ',' +
          std::to_string(height);
}

// What a press ends with on both sides: the toolkit draws and runs its
// deferred deletions, and the X server has done all that was asked of it.
inline void Settle() {
  Fl::check();
  Fl::flush();
  XSync(fl_display, False);
}

// Where a window stands on the screen, its client area's top left corner.
struct Place {
  int x = 0, y = 0;
};

// From "X,Y" as a program's argument; nothing if it is not that.
inline std::optional<Place> ParsePlace(const char* text) {
  Place place;
  char rest;
  if (std::sscanf(text, "%d,%d%c", &place.x, &place.y, &rest) != 2) return std::nullopt;
  return place;
}

inline bool StandsAt(Fl_Window* window, Place place) {
  int x = 0, y = 0;
  Window child;
  return XTranslateCoordinates(fl_display, fl_xid(window), RootWindow(fl_display, fl_screen), 0, 0, &x, &y, &child) &&
         x == place.x && y == place.y;
}

// Until the window manager has mapped the window, at the place given if one
// is, and its first draw is done, so that no press falls on a window not yet
// on screen.
inline void AwaitOnScreen(Fl_Window* window, std::optional<Place> place = std::nullopt) {
  if (window && place) window->position(place->x, place->y);
  const Clock::time_point start = Clock::now();
  for (;;) {
    Settle();
    XWindowAttributes attributes;
    if (window && window->shown() && XGetWindowAttributes(fl_display, fl_xid(window), &attributes) &&
        attributes.map_state == IsViewable && (!place || StandsAt(window, *place)))
      break;
    if (Clock::now() - start > std::chrono::seconds(20)) {
      if (window && place)
        std::fprintf(stderr, "the window was never mapped at %d,%d but stands at %d,%d\n", place->x, place->y,
                     window->x(), window->y());
      else
        std::fprintf(stderr, "the window was never mapped\n");
      std::exit(1);
    }
    Fl::wait(0.01);
  }
  // The expose that follows mapping.
  for (int i = 0; i < 10; ++i) {
    Fl::wait(0.01);
    Settle();
  }
}

// A window on the root, border included, in root coordinates.
struct Box {
  int x, y, width, height;
  bool Meets(const Box& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  std::string Text() const {
    return std::to_string(x) + ',' + std::to_string(y) + ' ' + std::to_string(width) + 'x' + std::to_string(height);
  }
};

inline Box BoxOf(const XWindowAttributes& attributes) {
  const int border = 2 * attributes.border_width;
  return {attributes.x, attributes.y, attributes.width + border, attributes.height + border};
}

// The window's parent and its children, bottom of the stack first; false
// once the window is gone.
inline bool Tree(Window window, Window& parent, std::vector<Window>& children) {
  Window root, *list = nullptr;
  unsigned count = 0;
  if (!XQueryTree(fl_display, window, &root, &parent, &list, &count)) return false;
  children.assign(list, list + count);
  if (list) XFree(list);
  return true;
}

// Empty when the window's frame (the window manager's, with its title bar and
// borders) lies wholly on the screen and no other window on the screen meets
// it; otherwise why not. A covered window skips the copy to the screen, so
// its presses would come out cheaper than a player's.
inline std::string Obscured(Fl_Window* window) {
  Settle();
  const Window root = RootWindow(fl_display, fl_screen);
  // The frame: the window's ancestor just below the root.
  Window frame = fl_xid(window), parent = None;
  std::vector<Window> children;
  while (Tree(frame, parent, children) && parent != root) frame = parent;
  if (parent != root) return "its frame is not found";
  XWindowAttributes screen, attributes;
  if (!Tree(root, parent, children) || !XGetWindowAttributes(fl_display, root, &screen) ||
      !XGetWindowAttributes(fl_display, frame, &attributes))
    return "the screen's windows are not found";
  const Box own = BoxOf(attributes);
  if (own.x < 0 || own.y < 0 || own.x + own.width > screen.width || own.y + own.height > screen.height)
    return "its frame at " + own.Text() + " runs off the " + std::to_string(screen.width) + 'x' +
           std::to_string(screen.height) + " screen";
  bool above = false;
  for (Window other : children) {
    if (other == frame) {
      above = true;
      continue;
    }
    // Unmapped and input-only windows cover nothing.
    if (!XGetWindowAttributes(fl_display, other, &attributes) || attributes.map_state != IsViewable ||
        attributes.c_class != InputOutput || !own.Meets(BoxOf(attributes)))
      continue;
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", other);
    return "its frame at " + own.Text() + " meets the window " + id + " at " + BoxOf(attributes).Text() +
           (above ? ", which lies above it" : ", which lies below it");
  }
  return "";
}

// Serves commands until standard input ends; window is the one shown.
// press() does one press of the walk and gives its time in milliseconds;
// buttons() describes the column; story() gives the pane's text.
template <class Press, class Buttons, class Story>
int Serve(Fl_Window* window, Press press, Buttons buttons, Story story) {
  Answer("ready");
  for (std::string command; std::getline(std::cin, command);) {
    if (command == "check") {
      const std::string why = Obscured(window);
      Answer(why.empty() ? "clear" : why);
    } else if (command == "press") {
      const double ms = press();
      char time[32];
      std::snprintf(time, sizeof time, "%.4f ", ms);
      Answer(time + buttons());
    } else if (command.rfind("walk ", 0) == 0) {
      for (int n = std::atoi(command.c_str() + 5); n > 0; --n) press();
      Answer("done");
    } else if (command.rfind("story ", 0) == 0) {
      std::FILE* file = std::fopen(command.c_str() + 6, "wb");
      const std::string text = story();
      if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror(command.c_str() + 6);
        return 1;
      }
      Answer("done");
    } else {
      std::fprintf(stderr, "unknown command \"%s\"\n", command.c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace turns
