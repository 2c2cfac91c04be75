// The entities: the room listings, alertness, the examine and talk texts.
#include <functional>

#include "app/Globals.h"
#include "tests/GameFixture.h"
#include "world/StoryText.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"

namespace {

using namespace StoryText;

const std::string Prompt = "WHAT DO YOU WANT TO DO? ";
// Ends in a blank, unlike the wiseman's sentences, so a sentence listed after it is set apart
// while one listed after a person follows without a gap.
const std::string BookSentence = "There is a red book on the table. ";
const std::string WisemanAlerted = "A wiseman is in a chair. The wiseman is alerted to your presence.";
const std::string WisemanNotAlerted = "A wiseman is in a chair. The wiseman is not alerted to your presence.";

// A string_view cannot be added to a string with +, so the texts are copied into strings for
// building expected results.
std::string S(std::string_view text) { return std::string(text); }

// Returns the first entity in list order with this id, or null if there is none. Callers below use
// the result unchecked, so they ask only for ids that exist.
std::shared_ptr<t_entity> Entity(int32_t id) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    if (entity->id == id) return entity;
  }
  return nullptr;
}

struct ListingCase {
  std::string name;
  std::function<void()> before;
  // Wider than the 16 bits in which an entity keeps its room, so that numbers such as 65540 reach
  // the listing uncut.
  int32_t room;
  std::string listing;
};

void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

void Nothing() {}
void AlertTheWiseman() { gEntityMgr->setAlertness(14, 1); }
void TakeTheBook() { gEntityMgr->takeObject(6, 4, 1); }
// Room 3 gets a takeable person, then a plain item after it, then a second
// entity with the player's id, which is never listed.
void CrowdThePantry() {
  // Category 2 makes it a person and the 1 after the room makes it takeable, so it gets both
  // sentences. The place is inserted as it stands, which is why the first one reads "on the by the
  // window".
  gEntityMgr->addEntity(20, "ghost", 2, 3, 1, "", "by the window");
  gEntityMgr->addEntity(21, "lamp", 0, 3, 1, "", "shelf");
  gEntityMgr->addEntity(1, "double", 2, 3, 1, "", "floor");
}

// A room with nothing to list gives a single line feed, otherwise two follow the last sentence.
// Things that can only be examined, such as the bed in room 2, are not listed. Room 65540 gives
// nothing although its low 16 bits are 4.
const ListingCase kListings[] = {
    {"DirtPath", Nothing, 1, "\n"},
    {"MasterChamber", Nothing, 2, "\n"},
    {"Pantry", Nothing, 3, "\n"},
    {"LibraryWithTheBook", Nothing, 4, BookSentence + "\n\n"},
    {"LibraryAfterTheTake", TakeTheBook, 4, "\n"},
    {"NowhereAfterTheTake", TakeTheBook, 0, "\n"},
    {"Kitchen", Nothing, 5, "\n"},
    {"GreatRoomWisemanNotAlerted", Nothing, 6, WisemanNotAlerted + "\n\n"},
    {"GreatRoomWisemanAlerted", AlertTheWiseman, 6, WisemanAlerted + "\n\n"},
    {"Entryway", Nothing, 7, "\n"},
    {"FrontYardHoldsOnlyThePlayer", Nothing, 8, "\n"},
    {"CliffPath", Nothing, 9, "\n"},
    {"MountainTop", Nothing, 10, "\n"},
    {"NoSuchRoom", Nothing, 11, "\n"},
    {"LibraryNumberWithABitAbove16", Nothing, 4 + 65536, "\n"},
    {"GreatRoomNumberWithABitAbove16", Nothing, 6 + 65536, "\n"},
    {"ATakeablePersonGivesBothSentencesAndTheNextFollowsAtOnce", CrowdThePantry, 3,
     "There is a ghost on the by the window. A ghost is by the window. The ghost is not alerted to your presence."
     "There is a lamp on the shelf. \n\n"},
};

class ListingTest : public GameTest, public ::testing::WithParamInterface<ListingCase> {};

}  // namespace

TEST_P(ListingTest, ListsTheTakeableItemsAndPersonsOfTheRoom) {
  GetParam().before();
  EXPECT_EQ(gEntityMgr->showRoomEntities(GetParam().room), GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ListingTest, ::testing::ValuesIn(kListings),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameTest, AddEntityKeepsTheLowBitsOfCategoryAndRoom) {
  // 258 keeps its low 8 bits and becomes category 2; 65544 keeps its low 16 and becomes room 8.
  gEntityMgr->addEntity(30, "statue", 2 + 256, 8 + 65536, 0, "", "lawn");
  // EntityList refers to the entity added last.
  EXPECT_EQ(gEntityMgr->EntityList, Entity(30));
  EXPECT_EQ(Entity(30)->category, 2);
  EXPECT_EQ(Entity(30)->roomNum, 8);
  EXPECT_EQ(Entity(30)->isAlerted, 0);
  EXPECT_EQ(gEntityMgr->GetCategory(30), 2);
  EXPECT_EQ(gEntityMgr->showRoomEntities(8), "A statue is lawn. The statue is not alerted to your presence.\n\n");
}

TEST_F(GameTest, GetCategoryGivesTheFirstEntitysCategoryOrZero) {
  // Goes behind the red book in the list with the same id and category 0, so the 1 expected next
  // can only be the first entity's.
  gEntityMgr->addEntity(6, "second book", 0, 4, 1, "", "floor");
  EXPECT_EQ(gEntityMgr->GetCategory(6), 1);
  EXPECT_EQ(gEntityMgr->GetCategory(14), 2);
  // The bed exists and has category 0, while 99 does not exist and gives 0 too; a caller cannot
  // tell the two apart.
  EXPECT_EQ(gEntityMgr->GetCategory(2), 0);
  EXPECT_EQ(gEntityMgr->GetCategory(99), 0);
}

TEST_F(GameTest, SetAlertnessActsOnEveryEntityWithTheIdAndCanBeUndone) {
  gEntityMgr->addEntity(14, "twin", 2, 6, 0, "", "by the door");
  const std::string twinAlerted = "A twin is by the door. The twin is alerted to your presence.";
  gEntityMgr->setAlertness(14, 1);
  // Both entities with id 14 change together, and their sentences are joined without a blank.
  EXPECT_EQ(gEntityMgr->showRoomEntities(6), WisemanAlerted + twinAlerted + "\n\n");
  gEntityMgr->setAlertness(14, 0);
  EXPECT_EQ(gEntityMgr->showRoomEntities(6),
            WisemanNotAlerted + "A twin is by the door. The twin is not alerted to your presence.\n\n");
  // An id that nobody has changes nothing.
  gEntityMgr->setAlertness(99, 1);
  EXPECT_EQ(Entity(14)->isAlerted, 0);
}

namespace {

struct ExamineCase {
  int32_t id;
  std::string name;
  std::string_view desc;
};

// Kept in order of id without gaps, so id n stands at index n - 1; tests below rely on this when
// they use index 5 for the red book and 12 for the patterns. Ids 4 and 9 share a name and differ
// only in their description.
const ExamineCase kExamined[] = {
    {1, "Player", kPlayerDesc},         {2, "bed", kBedDesc},
    {3, "chest", kChestDesc},           {4, "square table", kChamberTableDesc},
    {5, "chair", kChairDesc},           {6, "red book", kRedBookDesc},
    {7, "window", kWindowDesc},         {8, "shelves", kShelvesDesc},
    {9, "square table", kLibraryTableDesc}, {10, "chairs", kLibraryChairsDesc},
    {11, "fireplace", kFireplaceDesc},  {12, "kettle", kKettleDesc},
    {13, "patterns", kPatternsDesc},    {14, "wiseman", kWisemanDesc},
};

std::string ExamineText(const ExamineCase& c) {
  return "\n\nYou decide to examine the " + c.name + ".\n\n" + S(c.desc) + "\n\n";
}

}  // namespace

TEST_F(GameTest, EveryEntityIsExaminedByItsIdWhereverItIs) {
  for (const ExamineCase& c : kExamined) EXPECT_EQ(gEntityMgr->getObjectDesc(c.id), ExamineText(c)) << c.id;
  gEntityMgr->takeObject(6, 4, 1);
  // The book is no longer in any room's listing, yet its id still finds it.
  EXPECT_EQ(gEntityMgr->getObjectDesc(6), ExamineText(kExamined[5]));
  // Ids just outside 1 to 14 give an empty string, without even the opening sentence.
  EXPECT_EQ(gEntityMgr->getObjectDesc(0), "");
  EXPECT_EQ(gEntityMgr->getObjectDesc(15), "");
}

TEST_F(GameTest, ExaminingStopsAtTheFirstEntityWithTheId) {
  // Stands behind the built-in patterns with the same id, so its text must not appear.
  gEntityMgr->addEntity(13, "other patterns", 0, 7, 0, "Not these.", "floor");
  EXPECT_EQ(gEntityMgr->getObjectDesc(13), ExamineText(kExamined[12]));
}

TEST_F(GameTest, AskingTheWisemanTellsTheSentenceHisAnswerAndThePromptEveryTime) {
  // No line breaks are added around the answer, because the text brings its own at both ends.
  const std::string asked = "\n\nYou decided to talk with the wiseman." + S(kWisemanAnswer) + Prompt;
  const std::size_t mark = Mark();
  gEntityMgr->AskEntity(14);
  // Asked a second time to show that the answer is not used up by the first telling.
  gEntityMgr->AskEntity(14);
  EXPECT_EQ(StorySince(mark), asked + asked);
}

TEST_F(GameTest, AskingAnythingElseTellsOnlyTheSentence) {
  const std::size_t mark = Mark();
  gEntityMgr->AskEntity(6);
  gEntityMgr->AskEntity(1);
  // An id without an entity tells nothing at all, so the expected text holds two sentences for
  // three calls.
  gEntityMgr->AskEntity(99);
  EXPECT_EQ(StorySince(mark), "\n\nYou decided to talk with the red book.\n\nYou decided to talk with the Player.");
}

TEST_F(GameTest, WithHisAnswerDisabledTheWisemanStillEndsWithThePrompt) {
  // Trigger 4 tells the answer. The prompt does not depend on it and then follows directly after
  // the sentence.
  gTriggerMgr->Disable(4);
  const std::size_t mark = Mark();
  gEntityMgr->AskEntity(14);
  EXPECT_EQ(StorySince(mark), "\n\nYou decided to talk with the wiseman." + Prompt);
}
