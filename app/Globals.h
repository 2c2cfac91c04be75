// The six program-wide objects, made once at start-up and kept for the whole
// run. Each stays empty until its constructor has returned.
#pragma once

#include <memory>

class TWindowMgr;
class TTriggerMgr;
class TStoryMgr;
class t_RoomMgr;
class t_EntityMgr;
class MainAPP;

extern std::shared_ptr<TWindowMgr> gWindowMgr;
extern std::shared_ptr<TTriggerMgr> gTriggerMgr;
extern std::shared_ptr<TStoryMgr> gStoryMgr;
extern std::shared_ptr<t_RoomMgr> gRoomMgr;
extern std::shared_ptr<t_EntityMgr> gEntityMgr;
extern std::shared_ptr<MainAPP> gMainApp;
