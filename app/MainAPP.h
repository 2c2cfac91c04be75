// The application object: the player's room and id, the story introduction,
// and the event hook through which every platform event reaches the game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Events.h"

constexpr uint16_t StartingRoom = 8;
constexpr int32_t PlayerEntityId = 1;
inline constexpr const char* WhatNowPrompt = "WHAT DO YOU WANT TO DO? ";

class MainAPP : public Object {
 public:
  // Registers the hook (with the new object as its context) before the window
  // opens, so that even the window's first events reach the game.
  static std::shared_ptr<MainAPP> New();

  uint16_t currentRm = 0;
  std::string storyIntro;
  int32_t localPlayerID = 0;

  // The opening screen: title and introduction, the starting room, its buttons.
  void Init();
  // Always gives none, so the platform's queue never receives an event and
  // all the game's work happens inside the platform's wait.
  static ObjectRef eventhook(int32_t hookId, ObjectRef data, ObjectRef context);
  void displayWhatNow();
  void OnEvent(const TEvent& event);
};
