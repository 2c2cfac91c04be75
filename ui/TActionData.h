// An action slot: one action button with what a press on it does.
#pragma once

#include <cstdint>

#include "platform/Gadgets.h"
#include "platform/Object.h"

class TActionData : public Record<TActionData> {
 public:
  uint16_t category = 0;
  int32_t target = 0;
  TGadget btnGadgetID;  // none while the slot is free
};
