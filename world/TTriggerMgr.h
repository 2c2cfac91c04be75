// The trigger manager: the story's scripted events.
#pragma once

#include <cstdint>
#include <string>

#include "world/Records.h"

class TTriggerMgr : public Object {
 public:
  // Adds the built-in triggers, in id order.
  TTriggerMgr();

  std::shared_ptr<TTrigger> triggerList;  // the trigger addTrigger made last

  void addTrigger(uint16_t id, uint16_t roomNum, uint16_t category, int32_t target, int32_t targetValue,
                  uint8_t isEnabled, const std::string& storyText);
  // Every enabled trigger with the id acts, in list order.
  void Activate(uint16_t id);
  void Disable(uint16_t id);
  // Fires, then disables, each enabled chain trigger of the room just entered.
  void checkRoomEntrance(uint16_t roomNum);
};
