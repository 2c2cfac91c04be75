/*
 * Builds the application object, fills the opening screen and routes platform events: eventhook
 * unpacks them, and OnEvent passes gadget actions to gWindowMgr.
 */
#include "app/MainAPP.h"

#include "app/Globals.h"
#include "app/StoryIntro.h"
#include "ui/TWindowMgr.h"
#include "world/TStoryMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

std::shared_ptr<MainAPP> MainAPP::New() {
  auto app = std::make_shared<MainAPP>();
  app->localPlayerID = PlayerEntityId;
  RegisterHook(EventDispatchHook, MainAPP::eventhook, app, 0);
  app->currentRm = StartingRoom;
  app->storyIntro = std::string(kStoryIntro);
  // gMainApp is still null here, because StartGame assigns it only once New has returned; events
  // arriving meanwhile find the object through the hook's context.
  gWindowMgr->Open_Window_Main_Choose();
  return app;
}

void MainAPP::Init() {
  ChangeGadgetText(gWindowMgr->storyText, ApplicationTitle + storyIntro);
  gRoomMgr->displayRoom("", currentRm);
  gStoryMgr->GetChoices(currentRm);
  gEntityMgr->getHints(currentRm);
}

ObjectRef MainAPP::eventhook(int32_t, ObjectRef data, ObjectRef context) {
  auto event = std::dynamic_pointer_cast<TEvent>(data);
  auto app = std::dynamic_pointer_cast<MainAPP>(context);
  // A null or differently typed argument makes its cast give null, and the event is then dropped.
  if (event && app) app->OnEvent(*event);
  return nullptr;
}

void MainAPP::displayWhatNow() { gWindowMgr->AppendStoryArea(WhatNowPrompt); }

void MainAPP::OnEvent(const TEvent& event) {
  switch (event.id) {
    case WindowClose:
      TerminateProgram();
    case GadgetAction:
      gWindowMgr->CheckBtnClick(event.source);
      break;
    default:
      break;
  }
}
