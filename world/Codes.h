// The numbers the rules act on.
#pragma once

#include <cstdint>

// What a press on an action button does; scripted choices carry the same codes.
enum ActionCategory : uint16_t {
  ActionNorth = 1,
  ActionSouth = 2,
  ActionEast = 3,
  ActionWest = 4,
  ActionUp = 5,
  ActionDown = 6,
  ActionExamine = 7,
  ActionAsk = 8,
  ActionTake = 10,
  ActionUse = 11,
};

// What a trigger does when it fires.
enum TriggerCategory : uint16_t {
  TriggerTell = 1,       // tell its story text
  TriggerSetWayUp = 8,   // set room `target`'s exit upwards to `targetValue`
  TriggerChain = 10,     // disable itself, then fire trigger `target`
  TriggerAlert = 11,     // set entity `target`'s alertness to `targetValue`
};

// Only persons are told apart by the rules; furniture and items are alike.
enum EntityCategory : uint8_t {
  EntityFixture = 0,
  EntityItem = 1,
  EntityPerson = 2,
};

// The code EnablePathway takes for the exit upwards.
constexpr int32_t WayUpCode = 8;

// Places, things and beats of the built-in story that the rules name.
constexpr uint16_t FrontYardRoom = 8;
constexpr uint16_t CliffPathRoom = 9;
constexpr uint16_t MountainTopRoom = 10;
constexpr int32_t RedBookEntity = 6;
constexpr int32_t WisemanEntity = 14;
constexpr uint16_t WelcomeTrigger = 1;
constexpr uint16_t OpenWayUpTrigger = 2;
constexpr uint16_t BookPassageTrigger = 3;
constexpr uint16_t WisemanAnswerTrigger = 4;
