// The side of a taking-turns benchmark that runs in a pressed program (the
// game's or the peer's): commands arrive one line at a time on standard
// input, answers leave one line at a time on descriptor 3, so that whatever
// the program prints itself cannot get in between. bench/turns.cpp is the
// other side. The program answers "ready" once its window is on screen.
//
//   press        one timed press of the walk; answered "MS BUTTONS"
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
#include <string>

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

// Until the window manager has mapped the window and its first draw is done,
// so that no press falls on a window not yet on screen.
inline void AwaitOnScreen(Fl_Window* window) {
  const Clock::time_point start = Clock::now();
  for (;;) {
    Settle();
    XWindowAttributes attributes;
    if (window && window->shown() && XGetWindowAttributes(fl_display, fl_xid(window), &attributes) &&
        attributes.map_state == IsViewable)
      break;
    if (Clock::now() - start > std::chrono::seconds(20)) {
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

// Serves commands until standard input ends. press() does one press of the
// walk and gives its time in milliseconds; buttons() describes the column;
// story() gives the pane's text.
template <class Press, class Buttons, class Story>
int Serve(Press press, Buttons buttons, Story story) {
  Answer("ready");
  for (std::string command; std::getline(std::cin, command);) {
    if (command == "press") {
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
