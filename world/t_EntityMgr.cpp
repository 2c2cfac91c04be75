/*
 * Keeps the world's entities and its inventory in two shared lists and answers questions about
 * them by walking those lists. An entity's place is its roomNum; taking an item sets that to 0 and
 * records the item in the inventory, so the room's text and buttons no longer include it. getHints
 * builds the buttons and showRoomEntities the text, both leaving out the player, who is an entity
 * too. Talking can pass control to the trigger manager, whose alert triggers come back through
 * setAlertness. The lookups by player need gMainApp to be set, while the constructor does not.
 */
#include "world/t_EntityMgr.h"

#include <string_view>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "ui/TWindowMgr.h"
#include "world/Codes.h"
#include "world/StoryText.h"
#include "world/TTriggerMgr.h"

namespace {

// The wording of location depends on the sentence that prints it. ItemSentence puts "on the" in
// front, so the red book has just "table"; PersonSentence prints it as it stands, so the wiseman
// needs the whole phrase "in a chair". A fixture's location is not printed by either, as
// showRoomEntities lists only takeable entities and persons.
struct EntityRow {
  int32_t id;
  const char* name;
  int32_t category;
  int32_t roomNum;
  uint8_t canTake;
  const char* location;
  std::string_view desc;
};

// clang-format off
const EntityRow kEntities[] = {
  // id  name            category        room  canTake  location                  desc
  {  1, "Player",       EntityPerson,    8,    0,      "floor",                  StoryText::kPlayerDesc },
  {  2, "bed",          EntityFixture,   2,    0,      "floor",                  StoryText::kBedDesc },
  {  3, "chest",        EntityFixture,   2,    0,      "floor",                  StoryText::kChestDesc },
  {  4, "square table", EntityFixture,   2,    0,      "floor",                  StoryText::kChamberTableDesc },
  {  5, "chair",        EntityFixture,   2,    0,      "floor",                  StoryText::kChairDesc },
  {  6, "red book",     EntityItem,      4,    1,      "table",                  StoryText::kRedBookDesc },
  {  7, "window",       EntityFixture,   3,    0,      "wall",                   StoryText::kWindowDesc },
  {  8, "shelves",      EntityFixture,   3,    0,      "wall",                   StoryText::kShelvesDesc },
  {  9, "square table", EntityFixture,   4,    0,      "floor",                  StoryText::kLibraryTableDesc },
  { 10, "chairs",       EntityFixture,   4,    0,      "floor",                  StoryText::kLibraryChairsDesc },
  { 11, "fireplace",    EntityFixture,   5,    0,      "on the north wall",      StoryText::kFireplaceDesc },
  { 12, "kettle",       EntityFixture,   5,    0,      "hanging above the fire", StoryText::kKettleDesc },
  { 13, "patterns",     EntityFixture,   7,    0,      "on the ceiling",         StoryText::kPatternsDesc },
  { 14, "wiseman",      EntityPerson,    6,    0,      "in a chair",             StoryText::kWisemanDesc },
};
// clang-format on

// Room 0 is nowhere: a taken item has left every room and no room lookup may find it again.
bool IsIn(const t_entity& entity, int32_t roomNum) {
  // The stored 16-bit room is widened instead of the argument being cut down, so 65544 does not
  // pass for room 8, though its low 16 bits are 8.
  return entity.roomNum != 0 && static_cast<int32_t>(entity.roomNum) == roomNum;
}

bool IsPlayer(const t_entity& entity) { return entity.id == gMainApp->localPlayerID; }

bool EntityExists(int32_t id) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();)
    if (walk.NextObject()->id == id) return true;
  return false;
}

std::string ItemSentence(const t_entity& entity) {
  return "There is a " + entity.name + " on the " + entity.location + ". ";
}

std::string PersonSentence(const t_entity& entity) {
  // Any nonzero alertness reads as alerted. At 0 the wiseman gives "A wiseman is in a chair. The
  // wiseman is not alerted to your presence."
  const char* alerted = entity.isAlerted != 0 ? " is" : " is not";
  return "A " + entity.name + " is " + entity.location + ". The " + entity.name + alerted +
         " alerted to your presence.";
}

// Adds with the wrap-around of 32-bit arithmetic rather than overflowing.
int32_t WrappingSum(int32_t left, int32_t right) {
  // 2147483647 plus 1 gives -2147483648 here; adding the signed values directly would be undefined
  // behaviour.
  return static_cast<int32_t>(static_cast<uint32_t>(left) + static_cast<uint32_t>(right));
}

}  // namespace

t_EntityMgr::t_EntityMgr() {
  for (const EntityRow& row : kEntities)
    addEntity(row.id, row.name, row.category, row.roomNum, row.canTake, std::string(row.desc), row.location);
}

void t_EntityMgr::addEntity(int32_t id, const std::string& name, int32_t category, int32_t roomNum, uint8_t canTake,
                            const std::string& desc, const std::string& location) {
  EntityList = t_entity::New();
  EntityList->id = id;
  EntityList->name = name;
  EntityList->category = static_cast<uint8_t>(category);
  EntityList->roomNum = static_cast<uint16_t>(roomNum);
  EntityList->canTake = canTake;
  EntityList->desc = desc;
  EntityList->location = location;
}

uint8_t t_EntityMgr::isObjectInRm(const std::string& name, int32_t roomNum) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // The name alone is not enough: "square table" is both entity 4 in room 2 and entity 9 in room
    // 4.
    if (entity->name == name && IsIn(*entity, roomNum)) return 1;
  }
  return 0;
}

std::string t_EntityMgr::getObjectDesc(int32_t id) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // The room plays no part, so an item already taken, whose roomNum is 0, can still be described
    // by id.
    if (entity->id == id) return "\n\nYou decide to examine the " + entity->name + ".\n\n" + entity->desc + "\n\n";
  }
  return "";
}

void t_EntityMgr::getHints(int32_t roomNum) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // The book is used from the player's place in the walk, so its button comes first.
    if (IsPlayer(*entity) && roomNum == CliffPathRoom && hasItem(gMainApp->localPlayerID, RedBookEntity) == 1)
      gWindowMgr->Window_Main_Create_Choice_Btn(ActionUse, RedBookEntity, "Use Red Book");
    // This comes after the book check because that check needs the player's record. Without the
    // skip, the player, loaded into room 8, would get Examine and Ask buttons there.
    if (IsPlayer(*entity) || !IsIn(*entity, roomNum)) continue;
    gWindowMgr->Window_Main_Create_Choice_Btn(ActionExamine, entity->id, "Examine the " + entity->name);
    // Keep canTake to 0 or 1: this test and takeObject want exactly 1, while showRoomEntities
    // lists an item for any nonzero value.
    if (entity->canTake == 1)
      gWindowMgr->Window_Main_Create_Choice_Btn(ActionTake, entity->id, "Take the " + entity->name);
    if (entity->category == EntityPerson)
      gWindowMgr->Window_Main_Create_Choice_Btn(ActionAsk, entity->id, "Ask " + entity->name);
  }
}

uint8_t t_EntityMgr::canTakeObject(const std::string& name, int32_t roomNum) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // The first match decides. A result of 0 can mean either a fixed object or no such object in
    // the room.
    if (entity->name == name && IsIn(*entity, roomNum)) return entity->canTake;
  }
  return 0;
}

uint8_t t_EntityMgr::addInventory(int32_t ownerId, int32_t itemId, int32_t quantity) {
  if (!EntityExists(ownerId)) return 0;
  // One inventory for the whole world: the owner only has to exist.
  for (auto walk = t_inventory::List->ObjectEnumerator(); walk.HasNext();) {
    auto entry = walk.NextObject();
    // Each item has one entry, so adding it again raises qty, for instance from 1 to 2, and does
    // not make a second record.
    if (entry->itemID == itemId) {
      entry->qty = WrappingSum(entry->qty, quantity);
      return 1;
    }
  }
  auto entry = t_inventory::New();
  entry->itemID = itemId;
  entry->qty = quantity;
  return 1;
}

uint8_t t_EntityMgr::takeObject(int32_t id, int32_t roomNum, int32_t takerId) {
  uint8_t result = 0;
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // All three tests must hold. Once an item is taken its roomNum is 0, so a second call for it
    // fails IsIn and returns 0 without a message.
    if (entity->id != id || entity->canTake != 1 || !IsIn(*entity, roomNum)) continue;
    entity->roomNum = 0;
    // For takeObject(6, 4, 1) this makes an entry for item 6 with qty 1, or adds 1 to an existing
    // one, and the call returns 1.
    result = addInventory(takerId, id, 1);
    if (result != 0)
      gWindowMgr->AppendStoryArea("\nYou took the " + entity->name + ".\n");
    else
      gWindowMgr->AppendStoryArea("\nAttempting to take " + entity->name + " failed.\n");
  }
  return result;
}

uint8_t t_EntityMgr::dropItem(const std::string&, int32_t) { return 0; }

std::string t_EntityMgr::showRoomEntities(int32_t roomNum) {
  std::string listing;
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    if (IsPlayer(*entity) || !IsIn(*entity, roomNum)) continue;
    // The two tests are independent, so a takeable person would get both sentences. Room 4 lists
    // only the red book, not its table or chairs, and once the book is gone its listing is just
    // "\n".
    if (entity->canTake != 0) listing += ItemSentence(*entity);
    if (entity->category == EntityPerson) listing += PersonSentence(*entity);
  }
  return listing + (listing.empty() ? "\n" : "\n\n");
}

uint8_t t_EntityMgr::hasItem(int32_t ownerId, int32_t itemId) {
  // The owner is checked for existence only; after that the entry's presence decides, and qty is
  // not read.
  if (!EntityExists(ownerId)) return 0;
  for (auto walk = t_inventory::List->ObjectEnumerator(); walk.HasNext();)
    if (walk.NextObject()->itemID == itemId) return 1;
  return 0;
}

void t_EntityMgr::AskEntity(int32_t id) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    if (entity->id != id) continue;
    gWindowMgr->AppendStoryArea("\n\nYou decided to talk with the " + entity->name + ".");
    // The answer must be appended before the prompt, so the trigger fires first. Anyone else gets
    // only the opening line, with no prompt.
    if (id == WisemanEntity) {
      gTriggerMgr->Activate(WisemanAnswerTrigger);
      gMainApp->displayWhatNow();
    }
  }
}

uint16_t t_EntityMgr::GetCategory(int32_t id) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // An unknown id falls through to 0.
    if (entity->id == id) return entity->category;
  }
  return 0;
}

void t_EntityMgr::setAlertness(int32_t id, uint8_t value) {
  for (auto walk = t_entity::List->ObjectEnumerator(); walk.HasNext();) {
    auto entity = walk.NextObject();
    // The new value shows when showRoomEntities next builds the room's text; text already in the
    // story area stays as it was.
    if (entity->id == id) entity->isAlerted = value;
  }
}
