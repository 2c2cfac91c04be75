// The world's records: plain public fields, nothing but construction. New()
// makes one with every number 0 and every text empty and appends it to its
// type's list, where it stays for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"

class t_inventory : public Record<t_inventory> {
 public:
  int32_t itemID = 0;
  int32_t qty = 0;
};

class t_entity : public Record<t_entity> {
 public:
  int32_t id = 0;
  uint8_t category = 0;
  std::string name;
  std::string desc;
  std::string location;  // "floor", "table", "in a chair": used only in the room listing
  uint8_t canTake = 0;
  uint8_t isAlerted = 0;
  uint16_t roomNum = 0;  // 0: in no room (taken)
  std::shared_ptr<t_inventory> inventory;  // only the cursor of inventory walks
};

class t_childList : public Record<t_childList> {
 public:
  int32_t entID = 0;
};

class t_room : public Record<t_room> {
 public:
  int32_t id = 0;
  // Exits: the id of the room reached that way, 0 for none.
  int32_t n = 0;
  int32_t s = 0;
  int32_t e = 0;
  int32_t w = 0;
  int32_t u = 0;
  uint16_t d = 0;
  std::string imgFn;  // relative to the executable's directory; empty: no picture
  std::string desc;
};

class TChoice : public Record<TChoice> {
 public:
  std::string desc;  // the button's caption
  uint16_t roomNum = 0;
  uint16_t actionItem = 0;
  int32_t actionValue = 0;
};

class TTrigger : public Record<TTrigger> {
 public:
  uint16_t id = 0;
  uint16_t roomNum = 0;
  uint16_t category = 0;
  int32_t target = 0;
  int32_t targetValue = 0;
  uint8_t isEnabled = 0;
  std::string StoryText;
};
