#include "app/ProgramEntry.h"

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "ui/TWindowMgr.h"
#include "world/TStoryMgr.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

inline constexpr const char* GameTitle = "Orvak: Ascent at the Thornwall Bluffs, v1.0";

void StartGame() {
  InitPlatformModules();

  // Every record's New() appends to its list, so the lists come first.
  TTrigger::List = std::make_shared<TList<TTrigger>>();
  TActionData::List = std::make_shared<TList<TActionData>>();
  t_inventory::List = std::make_shared<TList<t_inventory>>();
  t_childList::List = std::make_shared<TList<t_childList>>();
  t_entity::List = std::make_shared<TList<t_entity>>();
  TChoice::List = std::make_shared<TList<TChoice>>();
  t_room::List = std::make_shared<TList<t_room>>();

  ApplicationTitle = GameTitle;

  gWindowMgr = std::make_shared<TWindowMgr>();
  gTriggerMgr = std::make_shared<TTriggerMgr>();
  gStoryMgr = std::make_shared<TStoryMgr>();
  gRoomMgr = std::make_shared<t_RoomMgr>();
  gEntityMgr = std::make_shared<t_EntityMgr>();

  // Init reaches the prompt and the player's id through gMainApp, so it is set first.
  gMainApp = MainAPP::New();
  gMainApp->Init();
}

void ProgramEntry() {
  StartGame();
  for (;;) BlockForEvent();
}
