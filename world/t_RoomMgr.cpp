/*
 * Holds the map as t_room records and moves the player across it. ChangeRoom finds the exit, lets
 * the trigger manager act, updates gMainApp->currentRm and shows the new room, whose text joins
 * the room's description with the entity manager's listing. The map can change during play,
 * because a trigger may call EnablePathway, and both GetHints and ChangeRoom read the exits afresh
 * on each call. The constructor only fills records, but displaying or moving needs the global
 * managers and gMainApp to be set.
 */
#include "world/t_RoomMgr.h"

#include <string_view>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "app/Settings.h"
#include "ui/TWindowMgr.h"
#include "world/Codes.h"
#include "world/StoryText.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"

namespace {

// Exits are one-way, so a way back needs its own entry: room 8 leads west to 9, and 9 leads north
// to 8. No row leads to room 10; it becomes reachable when trigger 2 sets room 9's way up.
struct RoomRow {
  uint16_t id;
  // Exits: the room reached that way, 0 for none.
  uint16_t north, south, east, west, up, down;
  const char* picture;
  std::string_view desc;
};

// clang-format off
const RoomRow kRooms[] = {
  // id   n  s  e  w  u  d   picture                                  desc
  {  1,   0, 1, 0, 0, 0, 0,  "",                                      StoryText::kDirtPathDesc },
  {  2,   0, 0, 4, 0, 0, 0,  "data/media/img/bedroom1.jpg",           StoryText::kMasterChamberDesc },
  {  3,   0, 0, 5, 0, 0, 0,  "data/media/img/pantry.jpg",             StoryText::kPantryDesc },
  {  4,   0, 0, 6, 2, 0, 0,  "data/media/img/library.jpg",            StoryText::kLibraryDesc },
  {  5,   0, 6, 0, 3, 0, 0,  "data/media/img/kitchen.jpg",            StoryText::kKitchenDesc },
  {  6,   5, 7, 0, 4, 0, 0,  "data/media/img/greatroom.jpg",          StoryText::kGreatRoomDesc },
  {  7,   6, 8, 0, 0, 0, 0,  "data/media/img/entryway.jpg",           StoryText::kEntrywayDesc },
  {  8,   7, 0, 0, 9, 0, 0,  "data/media/img/frontyard.jpg",          StoryText::kFrontYardDesc },
  {  9,   8, 0, 0, 0, 0, 0,  "data/media/img/thornwall-bluff-2.jpg",  StoryText::kCliffPathDesc },
  { 10,   0, 0, 0, 0, 0, 0,  "data/media/img/castle.jpg",             StoryText::kMountainTopDesc },
};
// clang-format on

struct DirectionRow {
  // GetHints follows the order of the rows, so reordering them reorders the buttons.
  uint16_t direction;
  const char* message;
  // North and up tell the move before the player arrives; the others open the new room's display.
  bool toldBeforeTheMove;
  const char* hintCaption;
};

// clang-format off
const DirectionRow kDirections[] = {
  // direction    message                                  before  hint
  { ActionNorth, "\n\nYou decide to proceed north. ",      true,   "Go North" },
  { ActionSouth, "\n\nYou decide to go south. ",           false,  "Go South" },
  { ActionEast,  "\n\nYou decide to go eastward. ",        false,  "Go East" },
  { ActionWest,  "\n\nYou decide to go west. ",            false,  "Go West" },
  { ActionUp,    "\n\nYou decide to proceed upwards. ",    true,   "Go Up" },
  { ActionDown,  "\n\nYou decide to proceed downward. ",   false,  "Go Down" },
};
// clang-format on

const DirectionRow* DirectionOf(uint16_t direction) {
  for (const DirectionRow& row : kDirections)
    if (row.direction == direction) return &row;
  // Tells ChangeRoom that the code is not a direction at all.
  return nullptr;
}

int32_t ExitOf(const t_room& room, uint16_t direction) {
  switch (direction) {
    case ActionNorth: return room.n;
    case ActionSouth: return room.s;
    case ActionEast: return room.e;
    case ActionWest: return room.w;
    case ActionUp: return room.u;
    case ActionDown: return room.d;
    // An unknown direction looks the same as a closed exit.
    default: return 0;
  }
}

std::shared_ptr<t_room> FirstRoom(uint16_t id) {
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) {
    auto room = walk.NextObject();
    if (room->id == id) return room;
  }
  return nullptr;
}

}  // namespace

t_RoomMgr::t_RoomMgr() {
  for (const RoomRow& row : kRooms)
    addRoom(row.id, row.north, row.south, row.east, row.west, row.up, row.down, row.picture, std::string(row.desc));
}

void t_RoomMgr::addRoom(uint16_t id, uint16_t north, uint16_t south, uint16_t east, uint16_t west, uint16_t up,
                        uint16_t down, const std::string& imgFn, const std::string& desc) {
  RoomList = t_room::New();
  RoomList->id = id;
  RoomList->n = north;
  RoomList->s = south;
  RoomList->e = east;
  RoomList->w = west;
  RoomList->u = up;
  RoomList->d = down;
  RoomList->imgFn = imgFn;
  RoomList->desc = desc;
}

void t_RoomMgr::displayRoom(const std::string& prefix, uint16_t roomId) {
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) {
    auto room = walk.NextObject();
    if (room->id != roomId) continue;
    // The listing is built at this moment, so changes to entities must come before the call to
    // show in it.
    gWindowMgr->AppendStoryArea(prefix + room->desc + gEntityMgr->showRoomEntities(roomId));
    gWindowMgr->ChangeStoryImage(room->imgFn);
    // The top of the bluffs ends the story: nothing more to do there.
    if (roomId != MountainTopRoom) gMainApp->displayWhatNow();
  }
}

void t_RoomMgr::GetHints(uint16_t roomId) {
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) {
    auto room = walk.NextObject();
    if (room->id != roomId) continue;
    for (const DirectionRow& row : kDirections) {
      // Read from the live record and not from kRooms, so a way up opened during play gets its
      // button.
      const int32_t exit = ExitOf(*room, row.direction);
      if (exit != 0) gWindowMgr->Window_Main_Create_Choice_Btn(row.direction, exit, row.hintCaption);
    }
  }
}

uint8_t t_RoomMgr::ChangeRoom(uint16_t direction) {
  const DirectionRow* move = DirectionOf(direction);
  auto here = FirstRoom(gMainApp->currentRm);
  // This and the exit test come before any text, trigger or change of room, so a refused move has
  // no effect.
  if (move == nullptr || here == nullptr) return 0;
  const int32_t exit = ExitOf(*here, direction);
  if (exit == 0) return 0;

  const uint16_t leaving = gMainApp->currentRm;
  if (move->toldBeforeTheMove) gWindowMgr->AppendStoryArea(move->message);
  // The Wiseman greets the player at his door only on the first way in.
  if (direction == ActionNorth && leaving == FrontYardRoom) {
    // The order matters: Activate skips disabled triggers, so disabling first would silence the
    // greeting even on the first visit.
    gTriggerMgr->Activate(WelcomeTrigger);
    gTriggerMgr->Disable(WelcomeTrigger);
  }

  gMainApp->currentRm = static_cast<uint16_t>(exit);
  // Triggers run before the room is shown so that its text reflects them. On the first entry to
  // room 6, trigger 5 chains to 6, which alerts the wiseman, and the listing then says he is
  // alerted.
  gTriggerMgr->checkRoomEntrance(gMainApp->currentRm);
  // Going south, the message and the description arrive as one text. Going north or up, the
  // message is already out and the prefix is empty, so any trigger text falls between the two.
  displayRoom(move->toldBeforeTheMove ? "" : move->message, gMainApp->currentRm);
  // Comes after displayRoom so that the closing text follows the last room's description.
  if (direction == ActionUp && gMainApp->currentRm == MountainTopRoom) gWindowMgr->AppendStoryArea(ClosingMessage());
  return 1;
}

void t_RoomMgr::EnablePathway(uint16_t roomId, uint16_t value, int32_t code) {
  // Only the way up can be changed here; any other code is ignored.
  if (code != WayUpCode) return;
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) {
    auto room = walk.NextObject();
    // The change stays in the record. After a call with room 9 and value 10, GetHints(9) offers
    // "Go Up" beside "Go North"; a value of 0 would close the way again.
    if (room->id == roomId) room->u = value;
  }
}

std::string ClosingMessage() {
  // The std::string around WebsiteAddress makes each plus join text, since two character pointers
  // cannot be added.
  return "\n"
         "Congratulations! You have completed the game. Thanks for playing!"
         "\n\n"
         "Please visit " +
         std::string(WebsiteAddress) +
         " for more games and information."
         "\n\n"
         "Game Over"
         "\n";
}
