/*
 * Runs the story's scripted events: an enabled trigger can print text, open a room's way up, fire
 * another trigger or set an entity's alertness. Entering a room starts only its chain triggers,
 * and these reach the other kinds by id through Activate. The isEnabled field of the shared
 * TTrigger records decides whether an event can run again. Effects go through gWindowMgr, gRoomMgr
 * and gEntityMgr, so the one a trigger uses must be set before it fires.
 */
#include "world/TTriggerMgr.h"

#include <string_view>

#include "app/Globals.h"
#include "ui/TWindowMgr.h"
#include "world/Codes.h"
#include "world/StoryText.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

namespace {

// Which columns count depends on the category. A tell row uses only its text, a chain row only its
// target, and roomNum is tested only for chain rows, in checkRoomEntrance.
struct TriggerRow {
  uint16_t id;
  uint16_t roomNum;
  uint16_t category;
  // A room (set way up), a trigger (chain) or an entity (alert).
  int32_t target;
  // The room's new way up, or the entity's alertness.
  int32_t targetValue;
  uint8_t isEnabled;
  std::string_view storyText;
};

// clang-format off
const TriggerRow kTriggers[] = {
  // id  room  category          target  value  enabled  story text
  {  1,   8,   TriggerTell,      14,     0,     1,       StoryText::kWelcomeText },
  {  2,   9,   TriggerSetWayUp,   9,    10,     1,       "" },
  {  3,   9,   TriggerTell,       1,     0,     1,       StoryText::kRedBookPassage },
  {  4,   6,   TriggerTell,      14,     0,     1,       StoryText::kWisemanAnswer },
  {  5,   6,   TriggerChain,      6,     1,     1,       "" },
  {  6,   6,   TriggerAlert,     14,     1,     1,       "" },
  {  7,  10,   TriggerChain,      8,     1,     1,       "" },
  {  8,  10,   TriggerTell,       0,     0,     1,       StoryText::kClimbText },
};
// clang-format on

}  // namespace

TTriggerMgr::TTriggerMgr() {
  for (const TriggerRow& row : kTriggers)
    addTrigger(row.id, row.roomNum, row.category, row.target, row.targetValue, row.isEnabled,
               std::string(row.storyText));
}

void TTriggerMgr::addTrigger(uint16_t id, uint16_t roomNum, uint16_t category, int32_t target, int32_t targetValue,
                             uint8_t isEnabled, const std::string& storyText) {
  triggerList = TTrigger::New();
  triggerList->id = id;
  triggerList->roomNum = roomNum;
  triggerList->category = category;
  triggerList->target = target;
  triggerList->targetValue = targetValue;
  triggerList->isEnabled = isEnabled;
  triggerList->StoryText = storyText;
}

void TTriggerMgr::Activate(uint16_t id) {
  // Each call walks with its own enumerator, so a chain's nested walk leaves this one where it was.
  for (auto walk = TTrigger::List->ObjectEnumerator(); walk.HasNext();) {
    auto trigger = walk.NextObject();
    // The walk goes on after a match, so records sharing an id all act. Only the value 1 counts as
    // enabled.
    if (trigger->id != id || trigger->isEnabled != 1) continue;
    switch (trigger->category) {
      case TriggerTell:
        gWindowMgr->AppendStoryArea(trigger->StoryText);
        break;
      case TriggerSetWayUp:
        // Trigger 2 passes room 9 and value 10, so room 9's way up then leads to room 10.
        gRoomMgr->EnablePathway(static_cast<uint16_t>(trigger->target), static_cast<uint16_t>(trigger->targetValue),
                                WayUpCode);
        break;
      case TriggerChain:
        // Disabled before it fires, so every cycle of chains ends.
        trigger->isEnabled = 0;
        // The target's effects finish before this walk continues: trigger 5 fires 6, which sets
        // entity 14's alertness to 1.
        Activate(static_cast<uint16_t>(trigger->target));
        break;
      case TriggerAlert:
        gEntityMgr->setAlertness(trigger->target, static_cast<uint8_t>(trigger->targetValue));
        break;
      default:
        break;
    }
  }
}

void TTriggerMgr::Disable(uint16_t id) {
  for (auto walk = TTrigger::List->ObjectEnumerator(); walk.HasNext();) {
    auto trigger = walk.NextObject();
    if (trigger->id == id) trigger->isEnabled = 0;
  }
}

void TTriggerMgr::checkRoomEntrance(uint16_t roomNum) {
  for (auto walk = TTrigger::List->ObjectEnumerator(); walk.HasNext();) {
    auto trigger = walk.NextObject();
    // Without the category test, entering room 6 would also print the text of trigger 4, a tell
    // row of that room.
    if (trigger->roomNum != roomNum || trigger->isEnabled != 1 || trigger->category != TriggerChain) continue;
    Activate(trigger->id);
    // Activate has already switched off the chain itself; this also covers any other record with
    // the same id.
    Disable(trigger->id);
  }
}
