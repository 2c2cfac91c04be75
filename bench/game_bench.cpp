// The game in this very process, started as the executable starts it, and
// pressed as a player presses: each press runs the button's own callback down
// the whole event path, then lets the toolkit draw and waits until the X
// server has drawn it too, so a press is timed up to the new room told, shown
// and its buttons rebuilt on screen.
//
// Usage: bench_game script FILE   writes what each press of the walk appends
//                                 to the story pane and which buttons follow
//                                 it, for the peer (bench/peer.cpp) to tell
//        bench_game serve X,Y     presses the walk on command (bench/turns.h),
//                                 its window moved to X,Y on the screen
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Globals.h"
#include "app/ProgramEntry.h"
#include "bench/turns.h"
#include "platform/Introspect.h"
#include "ui/TActionData.h"
#include "ui/TWindowMgr.h"

namespace {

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

// Presses the script records. The first-time texts (the welcome, the entrance
// triggers) are over long before; the rest must repeat with the walk.
constexpr int ScriptPresses = 40;
constexpr int SettledFrom = 20;

TGadget ActionButton(const std::string& caption) {
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (slot->btnGadgetID && GadgetCaption(slot->btnGadgetID) == caption) return slot->btnGadgetID;
  }
  std::fprintf(stderr, "no action button \"%s\"\n", caption.c_str());
  std::exit(1);
}

int pressesTold = 0;

double TimedPress() {
  const TGadget button = ActionButton(kWalk[pressesTold++ % WalkLength].caption);
  const turns::Clock::time_point start = turns::Clock::now();
  PressGadget(button);
  turns::Settle();
  return turns::MillisecondsBetween(start, turns::Clock::now());
}

std::string Buttons() {
  std::string line;
  for (const ShownButton& button : ShownButtons(gWindowMgr->mainWindow))
    turns::AddButton(line, button.caption, button.box.x, button.box.y, button.box.width, button.box.height);
  return line;
}

std::string Story() { return TextAreaContents(gWindowMgr->storyText); }

// The game asks for a place of its own; a benchmark may want another.
void StartOnScreen(std::optional<turns::Place> place = std::nullopt) {
  StartGame();
  turns::AwaitOnScreen(Fl::first_window(), place);
}

// One state of the window as the peer shows it: the picture, the text the
// press appended, and the action buttons, top to bottom.
struct Told {
  std::string caption;  // of the button pressed; none for the opening
  std::string picture;
  std::string text;
  std::vector<std::string> actions;
  bool operator==(const Told&) const = default;
};

std::vector<std::string> ActionCaptions() {
  std::vector<std::string> captions;
  for (const ShownButton& button : ShownButtons(gWindowMgr->mainWindow)) {
    const bool fixed = button.caption == GadgetCaption(gWindowMgr->VisitURLBtn) ||
                       button.caption == GadgetCaption(gWindowMgr->InstructionBtn);
    if (!fixed) captions.push_back(button.caption);
  }
  return captions;
}

void Write(std::ofstream& out, const Told& told) {
  out << (told.caption.empty() ? "opening" : "press " + told.caption) << '\n';
  out << "picture " << ORVAK_RUN_DIR << '/' << told.picture << '\n';
  out << "text " << told.text.size() << '\n' << told.text;
  out << "buttons " << told.actions.size() << '\n';
  for (const std::string& caption : told.actions) out << caption << '\n';
}

int WriteScript(const char* path) {
  StartOnScreen();
  std::vector<Told> told;
  std::string before = Story();
  told.push_back({"", kWalk[WalkLength - 1].picture, before, ActionCaptions()});
  for (int press = 0; press < ScriptPresses; ++press) {
    const Step& step = kWalk[press % WalkLength];
    TimedPress();
    std::string after = Story();
    if (after.compare(0, before.size(), before) != 0) {
      std::fprintf(stderr, "press %d changed the story's earlier text\n", press + 1);
      return 1;
    }
    told.push_back({step.caption, step.picture, after.substr(before.size()), ActionCaptions()});
    before = std::move(after);
  }
  for (int press = SettledFrom + WalkLength; press <= ScriptPresses; ++press)
    if (!(told[press] == told[press - WalkLength])) {
      std::fprintf(stderr, "press %d does not repeat the walk's press %d\n", press, press - WalkLength);
      return 1;
    }
  std::ofstream out(path, std::ios::binary);
  out << "fixed 2\n"
      << GadgetCaption(gWindowMgr->VisitURLBtn) << '\n'
      << GadgetCaption(gWindowMgr->InstructionBtn) << '\n';
  for (const Told& state : told) Write(out, state);
  out << "cycle " << WalkLength << '\n';
  out.close();
  if (!out) {
    std::perror(path);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  const std::optional<turns::Place> place = mode == "serve" && argc == 3 ? turns::ParsePlace(argv[2]) : std::nullopt;
  if (!((mode == "script" && argc == 3) || (mode == "serve" && place))) {
    std::fprintf(stderr, "usage: %s script FILE | serve X,Y\n", argv[0]);
    return 2;
  }
  // Where the game's own executable finds its pictures.
  if (chdir(ORVAK_RUN_DIR) != 0) {
    std::perror(ORVAK_RUN_DIR);
    return 1;
  }
  if (mode == "script") return WriteScript(argv[2]);
  StartOnScreen(place);
  return turns::Serve(Fl::first_window(), TimedPress, Buttons, Story);
}
