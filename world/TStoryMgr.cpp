/*
 * Fills TChoice records from a fixed table when the manager is constructed, then offers a room's
 * moves as buttons in the main window. GetChoices walks the shared TChoice::List rather than the
 * table, and hands each matching record's direction, target and caption to gWindowMgr.
 * Construction needs no window manager, but gWindowMgr must be set before GetChoices finds a
 * match.
 */
#include "world/TStoryMgr.h"

#include "app/Globals.h"
#include "ui/TWindowMgr.h"
#include "world/Codes.h"

namespace {

// roomNum is the room where the button appears, not where it leads. Each direction must be an open
// exit of that room in the room manager's map, since ChangeRoom refuses a closed one: row one
// pairs room 8 with north, and room 8's north exit is 7.
struct ChoiceRow {
  const char* caption;
  uint16_t roomNum;
  uint16_t direction;
  // A move takes its destination from the room's exit, so no choice needs a target.
  int32_t target;
};

// Each room's buttons stand in the order of its rows here.
// clang-format off
const ChoiceRow kChoices[] = {
  // caption                           room  direction     target
  { "Enter the Wiseman's house",       8,    ActionNorth,  0 },
  { "Follow the pathway to the west",  8,    ActionWest,   0 },
  { "Follow the path northward",       9,    ActionNorth,  0 },
  { "Go into the Great Room",          7,    ActionNorth,  0 },
  { "Exit the house",                  7,    ActionSouth,  0 },
  { "Go to the Entryway",              6,    ActionSouth,  0 },
  { "Enter the library",               6,    ActionWest,   0 },
  { "Proceed to the kitchen",          6,    ActionNorth,  0 },
  { "Return to the Great Room",        5,    ActionSouth,  0 },
  { "Investigate the pantry",          5,    ActionWest,   0 },
  { "Go back to the kitchen",          3,    ActionEast,   0 },
  { "Inspect the bed chamber",         4,    ActionWest,   0 },
  { "Go back into the Great Room",     4,    ActionEast,   0 },
  { "Return to the library",           2,    ActionEast,   0 },
};
// clang-format on

}  // namespace

TStoryMgr::TStoryMgr() {
  for (const ChoiceRow& row : kChoices) addChoice(row.caption, row.roomNum, row.direction, row.target);
}

void TStoryMgr::addChoice(const std::string& caption, uint16_t roomNum, uint16_t category, int32_t target) {
  // Overwritten on each call, so it can't serve as the list of choices.
  ChoiceList = TChoice::New();
  ChoiceList->desc = caption;
  ChoiceList->roomNum = roomNum;
  ChoiceList->actionItem = category;
  ChoiceList->actionValue = target;
}

void TStoryMgr::GetChoices(uint16_t roomNum) {
  for (auto walk = TChoice::List->ObjectEnumerator(); walk.HasNext();) {
    auto choice = walk.NextObject();
    // A room without rows, such as 10, gets no button; room 6 gets three.
    if (choice->roomNum == roomNum)
      gWindowMgr->Window_Main_Create_Choice_Btn(choice->actionItem, choice->actionValue, choice->desc);
  }
}
