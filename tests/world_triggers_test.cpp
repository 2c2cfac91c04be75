// The story triggers: the built-in beats, entrances, chains and their edges.
#include <functional>

#include "app/Globals.h"
#include "tests/GameFixture.h"
#include "world/StoryText.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

namespace {

using namespace StoryText;

std::string S(std::string_view text) { return std::string(text); }

// The elements are shared with the list rather than copied, so flags read through them are
// current. Callers that use back() need the list to have at least one trigger.
std::vector<std::shared_ptr<TTrigger>> Triggers() {
  std::vector<std::shared_ptr<TTrigger>> triggers;
  for (auto walk = TTrigger::List->ObjectEnumerator(); walk.HasNext();) triggers.push_back(walk.NextObject());
  return triggers;
}

// The enabled flags, in list order.
std::vector<uint8_t> Flags() {
  std::vector<uint8_t> flags;
  for (const auto& trigger : Triggers()) flags.push_back(trigger->isEnabled);
  return flags;
}

// Returns 255 when entity 14 is gone. That is neither of the expected values 0 and 1, so a missing
// wiseman fails the test instead of passing for a calm one.
uint8_t WisemanAlerted() {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    if (entity->id == 14) return entity->isAlerted;
  }
  return 255;
}

// Returns -1 when room 9 is gone, which differs from both 0 for a closed way and 10 for an open
// one.
int32_t CliffPathWayUp() {
  for (auto walk = t_room::List->ObjectEnumerator(); walk.HasNext();) {
    auto room = walk.NextObject();
    if (room->id == 9) return room->u;
  }
  return -1;
}

}  // namespace

TEST_F(GameTest, AtStartTheEightTriggersAreEnabledAndNoneHasActed) {
  std::vector<uint16_t> ids;
  for (const auto& trigger : Triggers()) ids.push_back(trigger->id);
  EXPECT_EQ(ids, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // triggerList refers to the trigger added last, not to the first of the list.
  EXPECT_EQ(gTriggerMgr->triggerList, Triggers().back());
  EXPECT_EQ(Flags(), std::vector<uint8_t>(8, 1));
  EXPECT_EQ(WisemanAlerted(), 0);
  EXPECT_EQ(CliffPathWayUp(), 0);
}

namespace {

struct BeatCase {
  uint16_t id;
  std::string told;
  std::vector<uint8_t> flags;
  uint8_t alerted;
  int32_t wayUp;
};

void PrintTo(const BeatCase& c, std::ostream* out) { *out << "trigger " << c.id; }

// Triggers 5 and 7 are the chains: 5 fires 6, which alerts the wiseman, and 7 fires 8, which tells
// the climb. Only these two lose their flag. The others stay enabled after acting, so they can be
// fired again.
const BeatCase kBeats[] = {
    {1, S(kWelcomeText), {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},
    {2, "", {1, 1, 1, 1, 1, 1, 1, 1}, 0, 10},
    {3, S(kRedBookPassage), {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},
    {4, S(kWisemanAnswer), {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},
    {5, "", {1, 1, 1, 1, 0, 1, 1, 1}, 1, 0},
    {6, "", {1, 1, 1, 1, 1, 1, 1, 1}, 1, 0},
    {7, S(kClimbText), {1, 1, 1, 1, 1, 1, 0, 1}, 0, 0},
    {8, S(kClimbText), {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},
};

class BeatTest : public GameTest, public ::testing::WithParamInterface<BeatCase> {};

}  // namespace

// Each case starts a new game, so the alertness and the way up show the effect of this one
// trigger.
TEST_P(BeatTest, FiringABuiltInTriggerActsByItsCategory) {
  const std::size_t mark = Mark();
  gTriggerMgr->Activate(GetParam().id);
  EXPECT_EQ(StorySince(mark), GetParam().told);
  EXPECT_EQ(Flags(), GetParam().flags);
  EXPECT_EQ(WisemanAlerted(), GetParam().alerted);
  EXPECT_EQ(CliffPathWayUp(), GetParam().wayUp);
}

// Without a name generator GoogleTest numbers the cases from 0, so trigger 1 appears as case 0.
INSTANTIATE_TEST_SUITE_P(BuiltIn, BeatTest, ::testing::ValuesIn(kBeats));

TEST_F(GameTest, EnteringTheGreatRoomAlertsTheWisemanOnlyTheFirstTime) {
  const std::size_t mark = Mark();
  gTriggerMgr->checkRoomEntrance(6);
  EXPECT_EQ(WisemanAlerted(), 1);
  EXPECT_EQ(Flags(), (std::vector<uint8_t>{1, 1, 1, 1, 0, 1, 1, 1}));
  // The alertness is cleared by hand so that a second alert would show. It stays 0 because the
  // first entrance left chain trigger 5 disabled.
  gEntityMgr->setAlertness(14, 0);
  gTriggerMgr->checkRoomEntrance(6);
  EXPECT_EQ(WisemanAlerted(), 0);
  EXPECT_EQ(StorySince(mark), "");
}

TEST_F(GameTest, EnteringTheTopTellsTheClimbOnce) {
  const std::size_t mark = Mark();
  gTriggerMgr->checkRoomEntrance(10);
  // Trigger 8, which holds the text, is still enabled, but an entrance reaches it only through
  // chain trigger 7, and that one is now disabled.
  gTriggerMgr->checkRoomEntrance(10);
  EXPECT_EQ(StorySince(mark), S(kClimbText));
  EXPECT_EQ(Flags(), (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 0, 1}));
}

TEST_F(GameTest, RoomsWithoutAnEnabledChainTriggerReactToNoEntrance) {
  const std::string story = Story();
  // Rooms 6 and 10 are left out because they have the enabled chain triggers. The list also covers
  // 0, the number after the last room and the largest 16-bit value.
  for (uint16_t room : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 65535}) gTriggerMgr->checkRoomEntrance(room);
  EXPECT_EQ(Story(), story);
  EXPECT_EQ(Flags(), std::vector<uint8_t>(8, 1));
  EXPECT_EQ(WisemanAlerted(), 0);
  EXPECT_EQ(CliffPathWayUp(), 0);
}

TEST_F(GameTest, IdsThatNoTriggerCarriesChangeNothing) {
  const std::string story = Story();
  for (uint16_t id : {0, 9, 65535}) {
    gTriggerMgr->Activate(id);
    gTriggerMgr->Disable(id);
  }
  EXPECT_EQ(Story(), story);
  EXPECT_EQ(Flags(), std::vector<uint8_t>(8, 1));
}

namespace {

// The fields follow the order in which addTrigger takes them. Target and value have 32 bits so
// that a case can go past the 16 bits of an id.
struct Added {
  uint16_t id, room, category;
  int32_t target, value;
  uint8_t enabled;
  std::string text;
};

struct ChainCase {
  std::string name;
  std::vector<Added> added;
  std::function<void()> act;
  std::string told;
  std::vector<uint8_t> flags;  // of the added triggers, afterwards
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

// The id is captured by value because the action runs long after this function has returned. The
// trigger manager is looked up when the action runs, not while the table is built.
std::function<void()> Fire(uint16_t id) {
  return [id] { gTriggerMgr->Activate(id); };
}
std::function<void()> Enter(uint16_t room) {
  return [room] { gTriggerMgr->checkRoomEntrance(room); };
}

// Categories: 1 tell, 8 set a way up, 10 chain, 11 alert.
const ChainCase kChains[] = {
    {"TwoWithOneIdBothActInListOrder", {{20, 3, 1, 0, 0, 1, "A"}, {20, 3, 1, 0, 0, 1, "B"}}, Fire(20), "AB", {1, 1}},
    {"OnlyAFlagOfExactlyOneActs",
     {{20, 3, 1, 0, 0, 1, "A"}, {20, 3, 1, 0, 0, 0, "B"}, {20, 3, 1, 0, 0, 2, "C"}, {20, 3, 1, 0, 0, 1, "D"}},
     Fire(20), "AD", {1, 0, 2, 1}},
    {"DisableClearsEveryTriggerWithTheIdWhateverItsState",
     {{20, 3, 1, 0, 0, 1, "A"}, {20, 3, 10, 21, 0, 2, ""}, {21, 3, 1, 0, 0, 1, "never"}},
     [] {
       // Disabling ignores the current state: the flags 1 and 2 both become 0. Trigger 21 keeps
       // its flag and stays silent, because the chain that names it no longer fires.
       gTriggerMgr->Disable(20);
       gTriggerMgr->Activate(20);
     },
     "", {0, 0, 1}},
    {"AChainDisablesItselfAndFiresEveryTriggerOfItsTarget",
     {{30, 3, 10, 31, 0, 1, ""}, {31, 3, 1, 0, 0, 1, "one"}, {31, 3, 10, 32, 0, 1, ""}, {32, 3, 1, 0, 0, 1, "two"}},
     Fire(30), "onetwo", {0, 1, 0, 1}},
    {"AChainFiresTheLow16BitsOfItsTarget", {{33, 3, 10, 34 + 65536, 0, 1, ""}, {34, 3, 1, 0, 0, 1, "low"}}, Fire(33),
     "low", {0, 1}},
    {"AChainWhoseTargetNoTriggerCarriesEndsDisabled", {{35, 3, 10, 99, 0, 1, ""}}, Fire(35), "", {0}},
    // The nested walk tells the neighbour, then the outer walk goes on and tells it again.
    {"AChainNamingItsOwnIdFiresOnce", {{40, 3, 10, 40, 0, 1, ""}, {40, 3, 1, 0, 0, 1, "x"}}, Fire(40), "xx", {0, 1}},
    {"TwoChainsNamingEachOtherFireOnceEach",
     {{50, 3, 10, 51, 0, 1, ""}, {51, 3, 10, 50, 0, 1, ""}, {51, 3, 1, 0, 0, 1, "B"}}, Fire(50), "B", {0, 0, 1}},
    {"AnUnknownCategoryDoesNothingAndStaysEnabled", {{60, 3, 99, 9, 10, 1, "never"}, {60, 3, 0, 9, 10, 1, "never"}},
     Fire(60), "", {1, 1}},
    {"OnlyEnabledChainTriggersOfTheRoomReactToItsEntrance",
     {{80, 3, 1, 0, 0, 1, "tell"},
      {81, 3, 10, 82, 0, 0, ""},
      {83, 3, 10, 82, 0, 1, ""},
      {82, 5, 1, 0, 0, 1, "k"},
      {84, 4, 10, 82, 0, 1, ""}},
     Enter(3), "k", {1, 0, 0, 1, 1}},
    {"AnEntranceTriggerAnEarlierOneDisabledIsPassedOver",
     {{85, 2, 10, 86, 0, 1, ""}, {86, 2, 10, 87, 0, 1, ""}, {87, 5, 1, 0, 0, 1, "z"}}, Enter(2), "z", {0, 0, 1}},
    {"AnEntranceTriggerLeftEnabledFiresInTurn",
     {{90, 2, 10, 92, 0, 1, ""}, {91, 2, 10, 93, 0, 1, ""}, {92, 5, 1, 0, 0, 1, "a"}, {93, 5, 1, 0, 0, 1, "b"}},
     Enter(2), "ab", {0, 0, 1, 1}},
    {"AnEntranceFiresAndThenDisablesEveryTriggerWithItsId",
     {{88, 2, 10, 89, 0, 1, ""}, {88, 2, 1, 0, 0, 1, "also"}, {89, 5, 1, 0, 0, 1, "chained"}}, Enter(2),
     "chainedalso", {0, 0, 1}},
};

class ChainTest : public GameTest, public ::testing::WithParamInterface<ChainCase> {};

}  // namespace

TEST_P(ChainTest, ActsAsTheWalkOrderAndTheFlagsSay) {
  // The order of adding is the order of the walk, so the rows of a case also fix the order of the
  // expected text.
  for (const Added& a : GetParam().added)
    gTriggerMgr->addTrigger(a.id, a.room, a.category, a.target, a.value, a.enabled, a.text);
  EXPECT_EQ(gTriggerMgr->triggerList, Triggers().back());
  const std::size_t mark = Mark();
  GetParam().act();
  EXPECT_EQ(StorySince(mark), GetParam().told);
  std::vector<uint8_t> expected(8, 1);  // the built-in triggers are left alone
  expected.insert(expected.end(), GetParam().flags.begin(), GetParam().flags.end());
  EXPECT_EQ(Flags(), expected);
}

INSTANTIATE_TEST_SUITE_P(Added, ChainTest, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameTest, AWayUpTriggerUsesTheLow16BitsOfItsTargetAndValue) {
  // 65545 and 65546 have the low 16 bits 9 and 10, so the trigger still opens the way from room 9
  // to room 10.
  gTriggerMgr->addTrigger(70, 3, 8, 9 + 65536, 10 + 65536, 1, "");
  gTriggerMgr->Activate(70);
  EXPECT_EQ(CliffPathWayUp(), 10);
}

// The value 257 is cut to 1 and alerts, and 256 is cut to 0 and calms. The target is not cut: 14 +
// 65536 names no entity, although its low 16 bits are 14.
TEST_F(GameTest, AnAlertTriggerPassesTheLow8BitsOfItsValueAndTheWholeTarget) {
  gTriggerMgr->addTrigger(71, 3, 11, 14, 1 + 256, 1, "");
  gTriggerMgr->addTrigger(72, 3, 11, 14, 256, 1, "");
  gTriggerMgr->addTrigger(73, 3, 11, 14 + 65536, 1, 1, "");
  gTriggerMgr->Activate(71);
  EXPECT_EQ(WisemanAlerted(), 1);
  // This clears the alertness that trigger 71 set, so an alert wrongly caused by trigger 73 would
  // be visible.
  gTriggerMgr->Activate(72);
  EXPECT_EQ(WisemanAlerted(), 0);
  gTriggerMgr->Activate(73);
  EXPECT_EQ(WisemanAlerted(), 0);
}
