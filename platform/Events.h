// Events and hooks: how the toolkit's happenings reach the game.
//
// A hook id names a chain of functions kept in descending priority; a function
// registered later goes after every entry of equal or higher priority. Running
// a chain calls every entry in order with (hook id, data, its context); each
// receives what the one before returned, so an entry that returns none passes
// nothing on. No entry can stop the walk.
//
// Every toolkit event the platform emits is a TEvent run down the
// EventDispatchHook chain, synchronously, on the main thread, while
// BlockForEvent drives the toolkit. The platform's own event queue sits on that
// chain at priority -10000 and keeps each event it is handed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"

constexpr int32_t EventDispatchHook = 1;

// Event ids.
constexpr int32_t WindowClose = 0x4003;   // the user asked to close a window; source: the window
constexpr int32_t GadgetAction = 0x2001;  // a button was pressed; source: the button

class TEvent : public Object {
 public:
  int32_t id = 0;
  ObjectRef source;
  int32_t data = 0;
  int32_t modifiers = 0;
  int32_t x = 0;
  int32_t y = 0;
  ObjectRef extra;
};

using HookFunction = ObjectRef (*)(int32_t hookId, ObjectRef data, ObjectRef context);

void RegisterHook(int32_t hookId, HookFunction function, ObjectRef context, int32_t priority);

// Runs the chain of hookId for data and gives what its last entry returned.
ObjectRef RunHooks(int32_t hookId, ObjectRef data);

// Builds an event record and runs it down the EventDispatchHook chain.
void EmitEvent(int32_t id, ObjectRef source);

// Waits in the toolkit until the event queue holds an event, then removes the
// oldest and gives its id.
int32_t BlockForEvent();

// Ends the process at once with status 0.
[[noreturn]] void TerminateProgram();

// The program-wide application title.
extern std::string ApplicationTitle;

// Every platform module initialises itself; the event queue registers its
// entry. Called once, before anything else of the game runs.
void InitPlatformModules();
