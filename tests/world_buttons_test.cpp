// The buttons the world makes for a room: its scripted choices, the entity
// buttons, "Use Red Book", and the room manager's exit buttons.
#include <algorithm>
#include <functional>
#include <ostream>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "tests/GameFixture.h"
#include "ui/TWindowMgr.h"
#include "world/TStoryMgr.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

namespace {

// One action button as the column shows it, with what its slot makes a press do.
struct Button {
  std::string caption;
  // Counted from 0 at the top and worked out from the gadget's position, not from the order of the
  // slots.
  int row;
  // In the tables below, 1 to 6 are north, south, east, west, up and down, 7 examines, 8 asks, 10
  // takes and 11 uses.
  uint16_t category;
  // The entity's id on entity buttons, the room led to on exit buttons, and 0 on the built-in
  // choices.
  int32_t target;
  // Compares all four members, so a column matches only if captions, rows, categories and targets
  // agree.
  bool operator==(const Button&) const = default;
};

// Lets a failed comparison print whole columns in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Button& b) {
  return out << "{\"" << b.caption << "\", row " << b.row << ", category " << b.category << ", target " << b.target
             << "}";
}

using Buttons = std::vector<Button>;

// Shared by the button tests. Made reads the column as it stands, while BuiltFor first empties and
// refills it for a given room.
class ButtonsTest : public GameTest {
 protected:
  // The column from the slots, top to bottom; it must be what the player sees.
  static Buttons Made() {
    Buttons made;
    for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
      auto slot = slots.NextObject();
      if (!slot->btnGadgetID) continue;
      // Undoes the column's layout of rows 30 pixels apart from y 304: a button at y 364 is in row
      // 2.
      made.push_back({GadgetCaption(slot->btnGadgetID), (GadgetGeometry(slot->btnGadgetID).y - 304) / 30,
                      slot->category, slot->target});
    }
    // Slots and rows can differ in order, because a freed slot is taken again by a button placed
    // further down.
    std::sort(made.begin(), made.end(), [](const Button& a, const Button& b) { return a.row < b.row; });
    std::vector<std::string> captions;
    for (const Button& b : made) captions.push_back(b.caption);
    // Checks the slots against the captions found in the window, so a button missing from either
    // side shows up in every test that calls this.
    EXPECT_EQ(Captions(), captions);
    return made;
  }
  // The column the game builds on entering the room.
  static Buttons BuiltFor(uint16_t room) {
    // The column starts out with the front yard's two buttons, and new ones are added below what
    // is there.
    gWindowMgr->Window_Main_Clear_Choice_Btns();
    // Choices are asked for first so that they take the upper rows; the calls the other way round
    // would put the entity buttons on top.
    gStoryMgr->GetChoices(room);
    gEntityMgr->getHints(room);
    return Made();
  }
};

struct RoomButtonsCase {
  std::string name;
  // Runs inside the test rather than while the table is built, because it acts on the running
  // game.
  std::function<void()> before;
  uint16_t room;
  Buttons column;
};

void PrintTo(const RoomButtonsCase& c, std::ostream* out) { *out << c.name; }

void Nothing() {}
// Moves the red book, entity 6, out of the library, room 4, to the player, whose id is 1.
void TakeTheBook() { gEntityMgr->takeObject(6, 4, 1); }

// An entity can give several buttons: the red book can be taken and so has Examine and Take, and
// the wiseman has Examine and Ask. The player's own entity stands in the front yard and gives
// none. Once taken, the book loses its library buttons and appears as "Use Red Book" on the cliff
// path only.
const RoomButtonsCase kRoomColumns[] = {
    {"DirtPath", Nothing, 1, {}},
    {"MasterChamber", Nothing, 2,
     {{"Return to the library", 0, 3, 0},
      {"Examine the bed", 1, 7, 2},
      {"Examine the chest", 2, 7, 3},
      {"Examine the square table", 3, 7, 4},
      {"Examine the chair", 4, 7, 5}}},
    {"Pantry", Nothing, 3,
     {{"Go back to the kitchen", 0, 3, 0}, {"Examine the window", 1, 7, 7}, {"Examine the shelves", 2, 7, 8}}},
    {"LibraryWithTheBook", Nothing, 4,
     {{"Inspect the bed chamber", 0, 4, 0},
      {"Go back into the Great Room", 1, 3, 0},
      {"Examine the red book", 2, 7, 6},
      {"Take the red book", 3, 10, 6},
      {"Examine the square table", 4, 7, 9},
      {"Examine the chairs", 5, 7, 10}}},
    {"LibraryAfterTheTake", TakeTheBook, 4,
     {{"Inspect the bed chamber", 0, 4, 0},
      {"Go back into the Great Room", 1, 3, 0},
      {"Examine the square table", 2, 7, 9},
      {"Examine the chairs", 3, 7, 10}}},
    {"Kitchen", Nothing, 5,
     {{"Return to the Great Room", 0, 2, 0},
      {"Investigate the pantry", 1, 4, 0},
      {"Examine the fireplace", 2, 7, 11},
      {"Examine the kettle", 3, 7, 12}}},
    {"GreatRoom", Nothing, 6,
     {{"Go to the Entryway", 0, 2, 0},
      {"Enter the library", 1, 4, 0},
      {"Proceed to the kitchen", 2, 1, 0},
      {"Examine the wiseman", 3, 7, 14},
      {"Ask wiseman", 4, 8, 14}}},
    {"Entryway", Nothing, 7,
     {{"Go into the Great Room", 0, 1, 0}, {"Exit the house", 1, 2, 0}, {"Examine the patterns", 2, 7, 13}}},
    {"FrontYard", Nothing, 8,
     {{"Enter the Wiseman's house", 0, 1, 0}, {"Follow the pathway to the west", 1, 4, 0}}},
    {"CliffPathWithoutTheBook", Nothing, 9, {{"Follow the path northward", 0, 1, 0}}},
    {"CliffPathWithTheBook", TakeTheBook, 9, {{"Follow the path northward", 0, 1, 0}, {"Use Red Book", 1, 11, 6}}},
    {"MountainTop", Nothing, 10, {}},
    {"NowhereAfterTheTake", TakeTheBook, 0, {}},
};

// Uses WithParamInterface because the fixture is already a gtest test class; TestWithParam would
// bring in that base a second time.
class RoomColumnTest : public ButtonsTest, public ::testing::WithParamInterface<RoomButtonsCase> {};

}  // namespace

TEST_P(RoomColumnTest, ChoicesStandAboveTheEntityButtons) {
  GetParam().before();
  EXPECT_EQ(BuiltFor(GetParam().room), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomColumnTest, ::testing::ValuesIn(kRoomColumns),
                         [](const auto& info) { return info.param.name; });

TEST_F(ButtonsTest, TheBookIsOfferedForTheCliffPathWhereverThePlayerStands) {
  TakeTheBook();
  ASSERT_EQ(gMainApp->currentRm, 8);
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  // The room passed in decides, not the room the player is in: the book is offered for room 9
  // while the player stands in 8.
  gEntityMgr->getHints(9);
  EXPECT_EQ(Made(), (Buttons{{"Use Red Book", 0, 11, 6}}));
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  // 65545 has 9 in its low 16 bits, yet no button is made, so the number is compared whole.
  // getHints is called directly because BuiltFor's 16-bit parameter would turn the number back
  // into 9.
  gEntityMgr->getHints(9 + 65536);
  EXPECT_EQ(Made(), Buttons{});
}

// The expected column is exactly seven long, the most it can hold. Buttons for the entity with the
// player's id would come before the cat's and push it out.
TEST_F(ButtonsTest, EntitiesAddedToARoomGetTheirButtonsInListOrderAndThePlayersIdNone) {
  gEntityMgr->addEntity(20, "ghost", 2, 7, 1, "", "floor");
  gEntityMgr->addEntity(1, "double", 2, 7, 1, "", "floor");
  // Unlike getHints, addEntity cuts the room to 16 bits, so 65543 becomes 7.
  gEntityMgr->addEntity(21, "cat", 0, 7 + 65536, 2, "", "floor");  // stored in room 7; canTake 2 is no Take
  EXPECT_EQ(BuiltFor(7), (Buttons{{"Go into the Great Room", 0, 1, 0},
                                  {"Exit the house", 1, 2, 0},
                                  {"Examine the patterns", 2, 7, 13},
                                  {"Examine the ghost", 3, 7, 20},
                                  {"Take the ghost", 4, 10, 20},
                                  {"Ask ghost", 5, 8, 20},
                                  {"Examine the cat", 6, 7, 21}}));
}

TEST_F(ButtonsTest, ChoicesForARoomAreMadeAgainOnEveryCallUpToTheLimit) {
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  // Three calls ask for nine buttons and seven fit: rows 0 to 2 come from the first call, 3 to 5
  // from the second, and row 6 is the first choice of the third.
  for (int call = 0; call < 3; ++call) gStoryMgr->GetChoices(6);
  const Buttons made = Made();
  ASSERT_EQ(made.size(), 7u);
  EXPECT_EQ(made[3], (Button{"Go to the Entryway", 3, 2, 0}));
  EXPECT_EQ(made[5], (Button{"Proceed to the kitchen", 5, 1, 0}));
  EXPECT_EQ(made[6], (Button{"Go to the Entryway", 6, 2, 0}));
}

TEST_F(ButtonsTest, AddedChoicesJoinTheirRoomAfterTheBuiltInOnesWithTheirCategoryUnchecked) {
  gStoryMgr->addChoice("Dance", 8, 9, 42);
  gStoryMgr->addChoice("Elsewhere", 8, 1, 0);
  // ChoiceList refers to the choice added last, while the buttons still follow the order in which
  // choices were added.
  EXPECT_EQ(gStoryMgr->ChoiceList->desc, "Elsewhere");
  EXPECT_EQ(BuiltFor(8), (Buttons{{"Enter the Wiseman's house", 0, 1, 0},
                                  {"Follow the pathway to the west", 1, 4, 0},
                                  {"Dance", 2, 9, 42},
                                  {"Elsewhere", 3, 1, 0}}));
}

namespace {

struct ExitButtonsCase {
  uint16_t room;
  Buttons column;
};

void PrintTo(const ExitButtonsCase& c, std::ostream* out) { *out << "room " << c.room; }

// The target is the neighbouring room, so room 6 leads north to 5, south to 7 and west to 4. Room
// 9 shows only its way north because the way up is not open at the start. Rooms 0 and 11 give an
// empty column.
const ExitButtonsCase kExitButtons[] = {
    {1, {{"Go South", 0, 2, 1}}},
    {2, {{"Go East", 0, 3, 4}}},
    {3, {{"Go East", 0, 3, 5}}},
    {4, {{"Go East", 0, 3, 6}, {"Go West", 1, 4, 2}}},
    {5, {{"Go South", 0, 2, 6}, {"Go West", 1, 4, 3}}},
    {6, {{"Go North", 0, 1, 5}, {"Go South", 1, 2, 7}, {"Go West", 2, 4, 4}}},
    {7, {{"Go North", 0, 1, 6}, {"Go South", 1, 2, 8}}},
    {8, {{"Go North", 0, 1, 7}, {"Go West", 1, 4, 9}}},
    {9, {{"Go North", 0, 1, 8}}},
    {10, {}},
    {0, {}},
    {11, {}},
};

class ExitButtonsTest : public ButtonsTest, public ::testing::WithParamInterface<ExitButtonsCase> {};

}  // namespace

TEST_P(ExitButtonsTest, OneButtonPerOpenExit) {
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  // GetHints only adds to the column, which is why it is cleared first.
  gRoomMgr->GetHints(GetParam().room);
  EXPECT_EQ(Made(), GetParam().column);
}

// Without a name function the cases are merely numbered; PrintTo supplies the room in the output.
INSTANTIATE_TEST_SUITE_P(Rooms, ExitButtonsTest, ::testing::ValuesIn(kExitButtons));

TEST_F(ButtonsTest, ExitButtonsGoNorthSouthEastWestUpDownAndFollowTheOpenedWayUp) {
  // The six numbers after the id are the exits in the order north, south, east, west, up, down.
  // 65535, the highest 16-bit value, is an exit like the others.
  gRoomMgr->addRoom(20, 1, 2, 3, 4, 5, 65535, "", "");
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  gRoomMgr->GetHints(20);
  EXPECT_EQ(Made(), (Buttons{{"Go North", 0, 1, 1},
                             {"Go South", 1, 2, 2},
                             {"Go East", 2, 3, 3},
                             {"Go West", 3, 4, 4},
                             {"Go Up", 4, 5, 5},
                             {"Go Down", 5, 6, 65535}}));

  // Trigger 2 opens the way from room 9 up to room 10, and the exit buttons show it from the next
  // GetHints on.
  gTriggerMgr->Activate(2);
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  gRoomMgr->GetHints(9);
  EXPECT_EQ(Made(), (Buttons{{"Go North", 0, 1, 8}, {"Go Up", 1, 5, 10}}));
}
