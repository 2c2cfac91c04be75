// The room manager: the map, the room display, moving and opening the way up.
#pragma once

#include <cstdint>
#include <string>

#include "world/Records.h"

class t_RoomMgr : public Object {
 public:
  // Adds the ten built-in rooms, in id order.
  t_RoomMgr();

  std::shared_ptr<t_room> RoomList;  // the room addRoom made last

  void addRoom(uint16_t id, uint16_t north, uint16_t south, uint16_t east, uint16_t west, uint16_t up,
               uint16_t down, const std::string& imgFn, const std::string& desc);
  // Prefix, description and listing in one text, then the picture, then the
  // prompt (not in room 10).
  void displayRoom(const std::string& prefix, uint16_t roomId);
  // A "Go ..." button for each open exit of the room.
  void GetHints(uint16_t roomId);
  // 1 when the player moved through the current room's exit that way, else 0.
  uint8_t ChangeRoom(uint16_t direction);
  void EnablePathway(uint16_t roomId, uint16_t value, int32_t code);
};

// Appended after room 10 is reached; its last line is "Game Over".
std::string ClosingMessage();
