// The entity manager: the fourteen things and persons of the world, the
// inventory, examining, the entity buttons and talking.
#pragma once

#include <cstdint>
#include <string>

#include "world/Records.h"

class t_EntityMgr : public Object {
 public:
  // Adds the built-in entities, in id order.
  t_EntityMgr();

  std::shared_ptr<t_entity> EntityList;  // the entity addEntity made last

  // category keeps its low 8 bits, roomNum its low 16.
  void addEntity(int32_t id, const std::string& name, int32_t category, int32_t roomNum, uint8_t canTake,
                 const std::string& desc, const std::string& location);
  uint8_t isObjectInRm(const std::string& name, int32_t roomNum);
  // The examine text, or "" when no entity has the id.
  std::string getObjectDesc(int32_t id);
  // Examine, Take and Ask buttons for the room's entities; "Use Red Book" on
  // the cliff path while the book is held.
  void getHints(int32_t roomNum);
  uint8_t canTakeObject(const std::string& name, int32_t roomNum);
  uint8_t addInventory(int32_t ownerId, int32_t itemId, int32_t quantity);
  uint8_t takeObject(int32_t id, int32_t roomNum, int32_t takerId);
  uint8_t dropItem(const std::string& name, int32_t value);
  // The sentences listing the room's takeable items and persons, ending in
  // "\n\n" when anything is listed, else "\n".
  std::string showRoomEntities(int32_t roomNum);
  uint8_t hasItem(int32_t ownerId, int32_t itemId);
  void AskEntity(int32_t id);
  uint16_t GetCategory(int32_t id);
  void setAlertness(int32_t id, uint8_t value);
};
