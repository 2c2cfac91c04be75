/*
 * Defines the shared pointers that StartGame fills, managers first and gMainApp last, since
 * MainAPP::New already uses gWindowMgr.
 */
#include "app/Globals.h"

#include "app/MainAPP.h"
#include "ui/TWindowMgr.h"
#include "world/TStoryMgr.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

std::shared_ptr<TWindowMgr> gWindowMgr;
std::shared_ptr<TTriggerMgr> gTriggerMgr;
std::shared_ptr<TStoryMgr> gStoryMgr;
std::shared_ptr<t_RoomMgr> gRoomMgr;
std::shared_ptr<t_EntityMgr> gEntityMgr;
std::shared_ptr<MainAPP> gMainApp;
