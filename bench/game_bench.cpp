// The game in this very process, started as the executable starts it, and
// pressed as a player presses: each press runs the button's own callback down
// the whole event path, then lets the toolkit draw and waits until the X
// server has drawn it too, so a press is timed up to the new room told, shown
// and its buttons rebuilt on screen.
//
// Usage: bench_game press REPETITIONS   a movement press against decoding and
//                                       scaling the new room's picture alone
//        bench_game session PRESSES     a long walk: its last presses against
//                                       its first
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Globals.h"
#include "app/ProgramEntry.h"
#include "platform/Introspect.h"
#include "platform/Pixmap.h"
#include "ui/TActionData.h"
#include "ui/TWindowMgr.h"

namespace {

using Clock = std::chrono::steady_clock;

// A walk between the front yard and the entryway: each press leads to the
// room whose picture is named beside it.
struct Step {
  const char* caption;
  const char* picture;
};
const Step kWalk[] = {
    {"Enter the Wiseman's house", "data/media/img/entryway.jpg"},
    {"Exit the house", "data/media/img/frontyard.jpg"},
};
constexpr int WalkLength = sizeof(kWalk) / sizeof(kWalk[0]);

// Presses before any timing, so that the first-time texts (the welcome, the
// entrance triggers) and cold caches are behind.
constexpr int WarmUpPresses = 20;
// The part of a long session compared at each end.
constexpr int SessionEnd = 1000;

constexpr int PanelWidth = 384;
constexpr int PanelHeight = 264;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Mean(const std::vector<double>& values) {
  double total = 0;
  for (double value : values) total += value;
  return total / values.size();
}

TGadget ActionButton(const std::string& caption) {
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (slot->btnGadgetID && GadgetCaption(slot->btnGadgetID) == caption) return slot->btnGadgetID;
  }
  std::fprintf(stderr, "no action button \"%s\"\n", caption.c_str());
  std::exit(1);
}

void Settle() {
  FlushToolkit();
  XSync(fl_display, False);
}

// One press in its three parts: the game's handling of it (the callback,
// down to the new buttons), the toolkit's drawing, and the X server's.
struct PressTimes {
  double handling;
  double drawing;
  double server;
  double total() const { return handling + drawing + server; }
};

PressTimes TimedPress(const Step& step) {
  const TGadget button = ActionButton(step.caption);
  const Clock::time_point start = Clock::now();
  PressGadget(button);
  const Clock::time_point handled = Clock::now();
  FlushToolkit();
  const Clock::time_point drawn = Clock::now();
  XSync(fl_display, False);
  const Clock::time_point shown = Clock::now();
  return {MillisecondsBetween(start, handled), MillisecondsBetween(handled, drawn), MillisecondsBetween(drawn, shown)};
}

double TimedFloor(const Step& step) {
  const Clock::time_point start = Clock::now();
  TPixmap picture = ReadJpegPixmap(step.picture);
  TPixmap scaled = picture ? ScaleToCover(*picture, PanelWidth, PanelHeight) : nullptr;
  const Clock::time_point end = Clock::now();
  if (!scaled) {
    std::fprintf(stderr, "cannot decode %s\n", step.picture);
    std::exit(1);
  }
  return MillisecondsBetween(start, end);
}

void StartAndWarmUp() {
  StartGame();
  Settle();
  for (int press = 0; press < WarmUpPresses; ++press) TimedPress(kWalk[press % WalkLength]);
}

std::string PeakResident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return line.substr(line.find_first_not_of(" \t", 6));
  return "?";
}

int BenchPress(int repetitions) {
  StartAndWarmUp();
  std::vector<double> presses, handlings, drawings, servers, floors;
  // Interleaved, so that the machine's moods fall on both alike.
  for (int i = 0; i < repetitions; ++i) {
    const Step& step = kWalk[i % WalkLength];
    const PressTimes times = TimedPress(step);
    presses.push_back(times.total());
    handlings.push_back(times.handling);
    drawings.push_back(times.drawing);
    servers.push_back(times.server);
    floors.push_back(TimedFloor(step));
  }
  const double press = Median(presses), floor = Median(floors);
  std::printf("press: game %.3f ms, floor (decode + scale the room's picture) %.3f ms, ratio %.2fx (target 1.5x); "
              "medians of %d (handling %.3f, toolkit drawing %.3f, X server %.3f ms)\n",
              press, floor, press / floor, repetitions, Median(handlings), Median(drawings), Median(servers));
  return 0;
}

int BenchSession(int presses) {
  if (presses < 2 * SessionEnd) {
    std::fprintf(stderr, "a session needs at least %d presses\n", 2 * SessionEnd);
    return 2;
  }
  StartAndWarmUp();
  std::vector<double> times;
  times.reserve(presses);
  for (int i = 0; i < presses; ++i) times.push_back(TimedPress(kWalk[i % WalkLength]).total());
  const std::vector<double> first(times.begin(), times.begin() + SessionEnd);
  const std::vector<double> last(times.end() - SessionEnd, times.end());
  std::printf("session: first %d presses %.3f ms, last %d %.3f ms (medians), ratio %.2fx (target 1.2x); "
              "means %.3f and %.3f ms, ratio %.2fx; %d presses, story %zu bytes, peak resident %s\n",
              SessionEnd, Median(first), SessionEnd, Median(last), Median(last) / Median(first), Mean(first),
              Mean(last), Mean(last) / Mean(first), presses, TextAreaContents(gWindowMgr->storyText).size(),
              PeakResident().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  const int count = argc == 3 ? std::atoi(argv[2]) : 0;
  if ((mode != "press" && mode != "session") || count <= 0) {
    std::fprintf(stderr, "usage: %s press REPETITIONS | session PRESSES\n", argv[0]);
    return 2;
  }
  // Where the game's own executable finds its pictures.
  if (chdir(ORVAK_RUN_DIR) != 0) {
    std::perror(ORVAK_RUN_DIR);
    return 1;
  }
  return mode == "press" ? BenchPress(count) : BenchSession(count);
}
