// Taking, the inventory, and the name lookups of the entity manager.
#include <utility>

#include "app/Globals.h"
#include "tests/GameFixture.h"
#include "world/t_EntityMgr.h"

namespace {

using Entries = std::vector<std::pair<int32_t, int32_t>>;  // itemID, qty

Entries Inventory() {
  Entries entries;
  for (auto walk = t_inventory::List->ObjectEnumerator(); walk.HasNext();) {
    auto entry = walk.NextObject();
    entries.emplace_back(entry->itemID, entry->qty);
  }
  return entries;
}

// Gives the first entity in list order with the id, or null when there is none. The tests read
// through the result without checking it, so pass only ids that the started game holds.
std::shared_ptr<t_entity> Entity(int32_t id) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    if (entity->id == id) return entity;
  }
  return nullptr;
}

}  // namespace

TEST_F(GameTest, ThePlayerTakesTheRedBookOnce) {
  std::size_t mark = Mark();
  EXPECT_EQ(gEntityMgr->takeObject(6, 4, 1), 1);
  EXPECT_EQ(StorySince(mark), "\nYou took the red book.\n");
  EXPECT_EQ(Entity(6)->roomNum, 0);
  // The take leaves canTake at 1. What stops a second take is the move to room 0, since no room
  // the player asks about matches it any more.
  EXPECT_EQ(Entity(6)->canTake, 1);
  EXPECT_EQ(Inventory(), (Entries{{6, 1}}));

  mark = Mark();
  EXPECT_EQ(gEntityMgr->takeObject(6, 4, 1), 0);
  EXPECT_EQ(gEntityMgr->takeObject(6, 0, 1), 0);  // room 0 is nowhere, not a room to take from
  EXPECT_EQ(StorySince(mark), "");
  EXPECT_EQ(Inventory(), (Entries{{6, 1}}));
}

TEST_F(GameTest, TakesThatMatchNoTakeableEntityInTheRoomChangeNothing) {
  struct Take {
    int32_t id, room, taker;
  };
  // 4 + 65536 is 65540, whose low 16 bits are 4. A comparison cut down to 16 bits would find the
  // book there, so this row fails if the room is ever narrowed.
  const Take refused[] = {
      {2, 2, 1},          // the bed cannot be taken
      {6, 5, 1},          // the book is in another room
      {6, 4 + 65536, 1},  // the room's 16 bits widen without sign
      {99, 4, 1},         // no such entity
      {14, 6, 1},         // the wiseman
  };
  const std::size_t mark = Mark();
  for (const Take& take : refused) EXPECT_EQ(gEntityMgr->takeObject(take.id, take.room, take.taker), 0) << take.id;
  EXPECT_EQ(StorySince(mark), "");
  EXPECT_EQ(Entity(6)->roomNum, 4);
  EXPECT_EQ(Entity(2)->roomNum, 2);
  EXPECT_EQ(Inventory(), Entries{});
}

// The item moves to room 0 before the inventory is asked to accept it, and a refusal does not move
// it back. The book then lies in no room and in no inventory.
TEST_F(GameTest, ATakerThatIsNoEntityFailsButTheItemHasLeftItsRoom) {
  const std::size_t mark = Mark();
  EXPECT_EQ(gEntityMgr->takeObject(6, 4, 99), 0);
  EXPECT_EQ(StorySince(mark), "\nAttempting to take red book failed.\n");
  EXPECT_EQ(Entity(6)->roomNum, 0);
  EXPECT_EQ(Inventory(), Entries{});
  EXPECT_EQ(gEntityMgr->hasItem(1, 6), 0);
}

// Both entities carry id 20 in room 3, so one call takes both and tells each by its own name. They
// share an inventory entry, 1 + 1 = 2, and the returned 1 is not a count of things taken.
TEST_F(GameTest, TakingNamesTheEntityTakenAndTheResultIsTheLastAddition) {
  gEntityMgr->addEntity(20, "coin", 0, 3, 1, "", "floor");
  gEntityMgr->addEntity(20, "second coin", 0, 3, 1, "", "floor");
  const std::size_t mark = Mark();
  EXPECT_EQ(gEntityMgr->takeObject(20, 3, 1), 1);
  EXPECT_EQ(StorySince(mark), "\nYou took the coin.\n\nYou took the second coin.\n");
  EXPECT_EQ(Inventory(), (Entries{{20, 2}}));
}

TEST_F(GameTest, AddInventoryRaisesTheOneEntryPerItemForAnyExistingOwner) {
  gEntityMgr->addEntity(1, "double", 2, 8, 0, "", "floor");  // two entities share the owner's id
  // Two entities now match owner 1, yet two calls must give a quantity of 2 and not 4: the owner
  // is only looked for, not acted on once per match.
  EXPECT_EQ(gEntityMgr->addInventory(1, 6, 1), 1);
  EXPECT_EQ(gEntityMgr->addInventory(1, 6, 1), 1);
  EXPECT_EQ(gEntityMgr->addInventory(14, 9, 3), 1);
  // Owner 99 does not exist, so neither the entry that item 6 already has nor a new one for item 7
  // may change.
  EXPECT_EQ(gEntityMgr->addInventory(99, 6, 1), 0);
  EXPECT_EQ(gEntityMgr->addInventory(99, 7, 1), 0);
  EXPECT_EQ(Inventory(), (Entries{{6, 2}, {9, 3}}));
}

TEST_F(GameTest, AQuantityPastTheTopWrapsInsteadOfOverflowing) {
  gEntityMgr->addInventory(1, 6, INT32_MAX);
  gEntityMgr->addInventory(1, 6, 1);
  // INT32_MAX + 1 has to come out as INT32_MIN. Plain signed overflow is undefined in C++, so this
  // holds only while the sum wraps in a defined way.
  EXPECT_EQ(Inventory(), (Entries{{6, INT32_MIN}}));
}

TEST_F(GameTest, HasItemAsksTheOneInventoryForAnyExistingOwner) {
  EXPECT_EQ(gEntityMgr->hasItem(1, 6), 0);
  gEntityMgr->takeObject(6, 4, 1);
  EXPECT_EQ(gEntityMgr->hasItem(1, 6), 1);
  // Entity 1 took the book, yet 14 has it too: entries record no owner, and the id only has to
  // belong to some entity.
  EXPECT_EQ(gEntityMgr->hasItem(14, 6), 1);
  EXPECT_EQ(gEntityMgr->hasItem(99, 6), 0);
  EXPECT_EQ(gEntityMgr->hasItem(1, 9), 0);
}

TEST_F(GameTest, NameLookupsMatchTheExactNameInTheRoom) {
  struct Lookup {
    std::string name;
    int32_t room;
    uint8_t inRoom, canTake;
  };
  const Lookup before[] = {
      {"red book", 4, 1, 1},        {"red book", 5, 0, 0},     {"Red book", 4, 0, 0},
      {"red book ", 4, 0, 0},       {"red", 4, 0, 0},          {"red book", 4 + 65536, 0, 0},
      {"square table", 2, 1, 0},    {"square table", 4, 1, 0}, {"square table", 3, 0, 0},
      {"Player", 8, 1, 0},          {"", 4, 0, 0},
  };
  for (const Lookup& l : before) {
    EXPECT_EQ(gEntityMgr->isObjectInRm(l.name, l.room), l.inRoom) << l.name << " in " << l.room;
    EXPECT_EQ(gEntityMgr->canTakeObject(l.name, l.room), l.canTake) << l.name << " in " << l.room;
  }
  gEntityMgr->takeObject(6, 4, 1);
  // Room 0 is where the taken book now is, but a lookup there still finds nothing, just as in the
  // room it came from.
  for (int32_t room : {4, 0}) {
    EXPECT_EQ(gEntityMgr->isObjectInRm("red book", room), 0) << room;
    EXPECT_EQ(gEntityMgr->canTakeObject("red book", room), 0) << room;
  }
}

TEST_F(GameTest, DroppingChangesNothing) {
  // The book is taken first, so the 0 from dropping cannot be put down to an item that is not
  // held.
  gEntityMgr->takeObject(6, 4, 1);
  const std::string story = Story();
  EXPECT_EQ(gEntityMgr->dropItem("red book", 4), 0);
  EXPECT_EQ(Entity(6)->roomNum, 0);
  EXPECT_EQ(Inventory(), (Entries{{6, 1}}));
  EXPECT_EQ(Story(), story);
}
