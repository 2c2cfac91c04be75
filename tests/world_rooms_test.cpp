// The map, the room display, opening the way up, and moving.
#include <functional>
#include <set>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "app/Settings.h"
#include "tests/GameFixture.h"
#include "ui/TWindowMgr.h"
#include "world/StoryText.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

namespace {

using namespace StoryText;

const std::string Prompt = "WHAT DO YOU WANT TO DO? ";
const std::string BookSentence = "There is a red book on the table. ";
const std::string WisemanAlerted = "A wiseman is in a chair. The wiseman is alerted to your presence.";
const std::string Closing = "\nCongratulations! You have completed the game. Thanks for playing!\n\nPlease visit " +
                            std::string(WebsiteAddress) + " for more games and information.\n\nGame Over\n";

// C++20 has no + for a string and a string_view, so the story constants are turned into strings
// before they are joined.
std::string S(std::string_view text) { return std::string(text); }
std::string ImagePath(const std::string& file) { return "data/media/img/" + file; }

// Returns null for an id that no room has. ReachableFrom follows exits through this without a
// check, so it needs each non-zero exit to lead to a room in the list.
std::shared_ptr<t_room> Room(int32_t id) {
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) {
    auto room = walk.NextObject();
    if (room->id == id) return room;
  }
  return nullptr;
}

// The exits come in list order. The built-in rooms are listed by id from 1, so room 9 is at index
// 8.
std::vector<int32_t> UpExits() {
  std::vector<int32_t> up;
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) up.push_back(walk.NextObject()->u);
  return up;
}

std::vector<uint8_t> TriggerFlags() {
  std::vector<uint8_t> flags;
  for (auto walk = TTrigger::List->ObjectEnumerator(); walk.HasNext();) flags.push_back(walk.NextObject()->isEnabled);
  return flags;
}

// The rooms a player can reach from a room through the exits as they stand.
std::set<int32_t> ReachableFrom(int32_t start) {
  // The start counts as reached from the outset, so a room without exits gives a set of itself
  // alone.
  std::set<int32_t> reached = {start};
  std::vector<int32_t> open = {start};
  while (!open.empty()) {
    auto room = Room(open.back());
    open.pop_back();
    // A braced list needs a single element type, which is why d is converted. An exit of 0 means
    // no way, and a room is queued only when its insertion is new, so the walk ends even though
    // rooms lead back to each other.
    for (int32_t exit : {room->n, room->s, room->e, room->w, room->u, int32_t{room->d}})
      if (exit != 0 && reached.insert(exit).second) open.push_back(exit);
  }
  return reached;
}

}  // namespace

TEST_F(GameTest, TheMapHoldsTenRoomsInIdOrderAndOpensTheTopOnlyThroughTheWayUp) {
  std::vector<int32_t> ids;
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) ids.push_back(walk.NextObject()->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // RoomList refers to the room added last, not to the head of the list. Other tests use it to get
  // hold of a room they have just added.
  EXPECT_EQ(gRoomMgr->RoomList, Room(10));
  // Room 10 is missing because the way up from room 9 is still closed, and room 1 because no exit
  // on these paths leads to it.
  EXPECT_EQ(ReachableFrom(8), (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
  gTriggerMgr->Activate(2);
  EXPECT_EQ(ReachableFrom(8), (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ReachableFrom(1), (std::set<int32_t>{1}));
  EXPECT_EQ(ReachableFrom(10), (std::set<int32_t>{10}));
}

// 65535 has all 16 bits set, so it would turn into -1 if a number were widened with its sign. The
// neighbouring exits have different values so that swapped fields show up.
TEST_F(GameTest, AddRoomWidensItsNumbersWithoutSign) {
  gRoomMgr->addRoom(65535, 65535, 1, 2, 3, 4, 65535, "pic.jpg", "A room.\n");
  const auto room = gRoomMgr->RoomList;
  EXPECT_EQ(room, Room(65535));
  EXPECT_EQ((std::vector<int32_t>{room->id, room->n, room->s, room->e, room->w, room->u, room->d}),
            (std::vector<int32_t>{65535, 65535, 1, 2, 3, 4, 65535}));
  EXPECT_EQ(room->imgFn, "pic.jpg");
  EXPECT_EQ(room->desc, "A room.\n");
}

TEST_F(GameTest, EnablePathwaySetsTheWayUpOnlyWithItsCodeAndAnExistingRoom) {
  const std::vector<int32_t> closed = UpExits();
  // Three calls that must do nothing: 5 is not the code for a way up, room 12 does not exist, and
  // 8 + 65536 matches 8 only in its low 16 bits.
  gRoomMgr->EnablePathway(9, 10, 5);
  gRoomMgr->EnablePathway(12, 10, 8);
  gRoomMgr->EnablePathway(9, 10, 8 + 65536);
  EXPECT_EQ(UpExits(), closed);
  gRoomMgr->EnablePathway(9, 10, 8);
  std::vector<int32_t> opened = closed;
  opened[8] = 10;
  EXPECT_EQ(UpExits(), opened);
  // The destination is not looked up: 65535 is stored although no such room exists, and it
  // replaces the way that was already open.
  gRoomMgr->EnablePathway(9, 65535, 8);
  EXPECT_EQ(Room(9)->u, 65535);
}

TEST_F(GameTest, TheOpeningScreenShowsTheFrontYardAndItsPrompt) {
  // Only the end of the story is compared, which leaves open what was told before the first room.
  EXPECT_TRUE(Story().ends_with(S(kFrontYardDesc) + "\n" + Prompt));
  EXPECT_TRUE(PanelShows(ImagePath("frontyard.jpg")));
}

namespace {

struct DisplayCase {
  std::string name;
  std::string prefix;
  uint16_t room;
  std::string told;
  std::string shown;  // the picture the panel shows afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. A failure then names the case instead of dumping its bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

// A room with something to list ends its text with two line breaks, and one without ends with a
// single break. For rooms 0 and 11 even the prefix is dropped, and the panel keeps the front yard
// picture from the start of the game.
const DisplayCase kDisplays[] = {
    {"FrontYard", "", 8, S(kFrontYardDesc) + "\n" + Prompt, "frontyard.jpg"},
    {"APrefixStandsRightBeforeTheDescription", "[before]", 4,
     "[before]" + S(kLibraryDesc) + BookSentence + "\n\n" + Prompt, "library.jpg"},
    {"TheTopHasNoPrompt", "", 10, S(kMountainTopDesc) + "\n", "castle.jpg"},
    {"RoomZeroTellsAndShowsNothing", "[before]", 0, "", "frontyard.jpg"},
    {"RoomElevenTellsAndShowsNothing", "[before]", 11, "", "frontyard.jpg"},
};

class DisplayTest : public GameTest, public ::testing::WithParamInterface<DisplayCase> {};

}  // namespace

TEST_P(DisplayTest, TellsDescriptionAndListingThenShowsThePictureThenThePrompt) {
  const std::size_t mark = Mark();
  gRoomMgr->displayRoom(GetParam().prefix, GetParam().room);
  EXPECT_EQ(StorySince(mark), GetParam().told);
  EXPECT_TRUE(PanelShows(ImagePath(GetParam().shown)));
}

// GoogleTest requires these names to be unique within the suite and made of letters, digits and
// underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Rooms, DisplayTest, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return info.param.name; });

namespace {

struct MoveCase {
  std::string name;
  // Runs after the fixture has started the game and before the story is marked, so what it tells
  // is not part of told.
  std::function<void()> before;
  uint16_t direction;
  std::string told;  // everything the move appends, in order
  uint16_t room;     // where the player is afterwards
  std::string shown;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

// Sets the room number directly. No entrance trigger fires and nothing is displayed, so the
// first-time texts remain unused for the move under test.
void At(uint16_t room) { gMainApp->currentRm = room; }
// Stands for no preparation. An empty std::function would throw when called, so cases that start
// in the front yard still need something to run.
void Nothing() {}
// A room of our own, whose only exit leads the given way to a built-in room.
void InARoomLeading(uint16_t direction, uint16_t to) {
  uint16_t exits[7] = {};
  exits[direction] = to;
  gRoomMgr->addRoom(20, exits[1], exits[2], exits[3], exits[4], exits[5], exits[6], "", "");
  At(20);
}
// An entrance of the room that tells something, so its place in the order shows.
void EntranceTells(uint16_t room, const std::string& text) {
  gTriggerMgr->addTrigger(30, room, 10, 31, 0, 1, "");
  gTriggerMgr->addTrigger(31, room, 1, 0, 0, 1, text);
}

// The order of the texts depends on the direction. Going north tells the move message first, then
// the welcome, then the entrance texts, while going south tells the entrance texts before the move
// message. The closing message needs both the direction up and room 10: going up to room 7 ends
// with the prompt, and going north into room 10 ends after the description.
const MoveCase kMoves[] = {
    {"NorthOutOfTheFrontYardTheFirstTimeTellsTheWelcome", Nothing, 1,
     "\n\nYou decide to proceed north. " + S(kWelcomeText) + S(kEntrywayDesc) + "\n" + Prompt, 7, "entryway.jpg"},
    {"NorthOutOfTheFrontYardAgainTellsNoWelcome",
     [] {
       // Going out and back uses up the welcome and leaves the player in room 8 again, so the
       // tested move starts from the same place as the first case.
       gRoomMgr->ChangeRoom(1);
       gRoomMgr->ChangeRoom(2);
     },
     1, "\n\nYou decide to proceed north. " + S(kEntrywayDesc) + "\n" + Prompt, 7, "entryway.jpg"},
    {"NorthTellsTheWelcomeBeforeTheEntranceTexts", [] { EntranceTells(7, "[arrival]"); }, 1,
     "\n\nYou decide to proceed north. " + S(kWelcomeText) + "[arrival]" + S(kEntrywayDesc) + "\n" + Prompt, 7,
     "entryway.jpg"},
    {"NorthIntoTheGreatRoomFindsTheWisemanAlerted", [] { At(7); }, 1,
     "\n\nYou decide to proceed north. " + S(kGreatRoomDesc) + WisemanAlerted + "\n\n" + Prompt, 6, "greatroom.jpg"},
    {"SouthOutOfTheHouse", [] { At(7); }, 2, "\n\nYou decide to go south. " + S(kFrontYardDesc) + "\n" + Prompt, 8,
     "frontyard.jpg"},
    {"SouthTellsTheEntranceTextsBeforeTheMoveMessage",
     [] {
       At(7);
       EntranceTells(8, "[arrival]");
     },
     2, "[arrival]\n\nYou decide to go south. " + S(kFrontYardDesc) + "\n" + Prompt, 8, "frontyard.jpg"},
    {"EastIntoTheGreatRoomFindsTheWisemanAlerted", [] { At(4); }, 3,
     "\n\nYou decide to go eastward. " + S(kGreatRoomDesc) + WisemanAlerted + "\n\n" + Prompt, 6, "greatroom.jpg"},
    {"WestIntoTheLibrary", [] { At(6); }, 4,
     "\n\nYou decide to go west. " + S(kLibraryDesc) + BookSentence + "\n\n" + Prompt, 4, "library.jpg"},
    {"WestToTheCliffPath", Nothing, 4, "\n\nYou decide to go west. " + S(kCliffPathDesc) + "\n" + Prompt, 9,
     "thornwall-bluff-2.jpg"},
    {"DownIntoThePantry", [] { InARoomLeading(6, 3); }, 6,
     "\n\nYou decide to proceed downward. " + S(kPantryDesc) + "\n" + Prompt, 3, "pantry.jpg"},
    {"UpToTheTopTellsTheClimbAndTheClosingMessage",
     [] {
       // Room 9 has no way up until trigger 2 has fired, so without that call the move would
       // return 0.
       At(9);
       gTriggerMgr->Activate(2);
     },
     5, "\n\nYou decide to proceed upwards. " + S(kClimbText) + S(kMountainTopDesc) + "\n" + Closing, 10,
     "castle.jpg"},
    {"UpElsewhereEndsWithThePrompt", [] { InARoomLeading(5, 7); }, 5,
     "\n\nYou decide to proceed upwards. " + S(kEntrywayDesc) + "\n" + Prompt, 7, "entryway.jpg"},
    {"NorthToTheTopHasNoClosingMessage", [] { InARoomLeading(1, 10); }, 1,
     "\n\nYou decide to proceed north. " + S(kClimbText) + S(kMountainTopDesc) + "\n", 10, "castle.jpg"},
};

class MoveTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_P(MoveTest, TellsTheMoveInOrderAndShowsTheNewRoom) {
  // The preparation has to come before the mark, because some cases make whole moves in it and
  // those add to the story.
  GetParam().before();
  const std::size_t mark = Mark();
  EXPECT_EQ(gRoomMgr->ChangeRoom(GetParam().direction), 1);
  EXPECT_EQ(StorySince(mark), GetParam().told);
  EXPECT_EQ(gMainApp->currentRm, GetParam().room);
  EXPECT_TRUE(PanelShows(ImagePath(GetParam().shown)));
}

INSTANTIATE_TEST_SUITE_P(Directions, MoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameTest, MovesWithNoWayThereDoNothing) {
  struct NoMove {
    uint16_t from, direction;
  };
  const NoMove moves[] = {
      {8, 3}, {8, 2}, {8, 5}, {8, 6},  // the front yard's closed exits
      {8, 0}, {8, 7}, {8, 11},         // codes that are no direction
      {9, 5},                          // the way up before the book is used
      {10, 1}, {10, 5},                // the top has no exits
      {11, 1},                         // no room has the current id
  };
  // Unchanged flags show that no refused move fired an entrance chain, since a chain that fires
  // clears its own flag.
  const std::vector<uint8_t> flags = TriggerFlags();
  const std::string story = Story();
  for (const NoMove& move : moves) {
    // Set anew for each row because the rows start in different rooms. The value must still be
    // there after the call, even for room 11, which does not exist.
    gMainApp->currentRm = move.from;
    EXPECT_EQ(gRoomMgr->ChangeRoom(move.direction), 0) << move.from << " " << move.direction;
    EXPECT_EQ(gMainApp->currentRm, move.from);
  }
  // Checked once after the loop, so text told by any of the rows makes this fail.
  EXPECT_EQ(Story(), story);
  EXPECT_EQ(TriggerFlags(), flags);
  EXPECT_TRUE(PanelShows(ImagePath("frontyard.jpg")));
}
