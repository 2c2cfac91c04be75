// The story manager: the scripted movement choices of each room.
#pragma once

#include <cstdint>
#include <string>

#include "world/Records.h"

class TStoryMgr : public Object {
 public:
  // Adds the built-in choices in table order, which is the order of the buttons.
  TStoryMgr();

  std::shared_ptr<TChoice> ChoiceList;  // the choice addChoice made last

  void addChoice(const std::string& caption, uint16_t roomNum, uint16_t category, int32_t target);
  // A button for each of the room's choices, in table order.
  void GetChoices(uint16_t roomNum);
};
