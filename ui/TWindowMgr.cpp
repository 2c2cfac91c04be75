#include "ui/TWindowMgr.h"

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "app/Settings.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Url.h"
#include "world/Codes.h"
#include "world/TStoryMgr.h"
#include "world/TTriggerMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

namespace {

constexpr int ButtonHeight = 28;
constexpr int RowPitch = 30;  // a 2-pixel gap between action buttons

}  // namespace

TWindowMgr::TWindowMgr() {
  ChoiceBtnNum = 0;
  ChoiceBtnMAX = 7;
  for (int slot = 0; slot < ChoiceBtnMAX; ++slot) ActionDataList = TActionData::New();
}

void TWindowMgr::Open_Window_Main_Choose() {
  mainWindow = NewWindowGadget(ApplicationTitle, 0, 0, 800, 600, nullptr, WindowTitleBar);
  storyText = NewTextAreaGadget(4, 4, QueryClientWidth(mainWindow) / 2 - 4, QueryClientHeight(mainWindow) - 4,
                                mainWindow, TextAreaWrap | TextAreaReadOnly);
  font = LoadGadgetFont("Tahoma", 12.0, false, false, false, false);
  if (font) ChangeGadgetFont(storyText, font);
  const int clientWidth = QueryClientWidth(mainWindow);
  StoryImgPanel = NewPanelGadget(clientWidth - clientWidth / 2 + 4, 4, 384, 264, mainWindow, 0, "");
  const int buttonsLeft = QueryClientWidth(mainWindow) / 2 + 4;
  const int buttonsTop = QueryClientHeight(mainWindow) / 2 + 244;
  const int half = QueryGadgetWidth(StoryImgPanel) / 2;
  VisitURLBtn = NewButtonGadget(std::string(WebsiteButtonCaption), buttonsLeft, buttonsTop, half, ButtonHeight,
                                mainWindow, ButtonPush);
  InstructionBtn = NewButtonGadget("Instructions", buttonsLeft + half, buttonsTop, half, ButtonHeight, mainWindow,
                                   ButtonPush);
  FocusWindow(mainWindow);
}

void TWindowMgr::AppendStoryArea(const std::string& text) { AppendAreaText(storyText, text); }

void TWindowMgr::Open_Window_Main_PureText() {
  mainWindow = NewWindowGadget(ApplicationTitle, 0, 0, 800, 600, nullptr, WindowTitleBar);
  const int width = QueryClientWidth(mainWindow) - 8;
  const int height = QueryClientHeight(mainWindow);
  storyText = NewTextAreaGadget(4, 4, width, height - 40, mainWindow, TextAreaWrap | TextAreaReadOnly);
  font = LoadGadgetFont("Tahoma", 12.0, false, false, false, false);
  if (font) ChangeGadgetFont(storyText, font);
  NewTextFieldGadget(4, height - 32, width, ButtonHeight, mainWindow, 0);
  FocusWindow(mainWindow);
}

void TWindowMgr::Window_Main_Create_Choice_Btn(uint16_t category, int32_t target, const std::string& caption) {
  if (ChoiceBtnNum >= ChoiceBtnMAX) return;
  std::shared_ptr<TActionData> freeSlot;
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (!slot->btnGadgetID) {
      freeSlot = slot;
      break;
    }
  }
  if (!freeSlot) return;
  // The row follows the count of buttons, not the slot's place in the list.
  const int x = QueryClientWidth(mainWindow) / 2 + 4;
  const int y = QueryClientHeight(mainWindow) / 2 + RowPitch * ChoiceBtnNum + 4;
  freeSlot->btnGadgetID =
      NewButtonGadget(caption, x, y, QueryGadgetWidth(StoryImgPanel), ButtonHeight, mainWindow, ButtonPush);
  freeSlot->category = category;
  freeSlot->target = target;
  ActionDataList = freeSlot;
  ++ChoiceBtnNum;
  // At the start, and after a move that took the focused button away with the
  // old column, the first button made, the top row, takes the focus: keys
  // work from the first one, and no fixed button is chosen by accident.
  if (WindowFocusUnheld(mainWindow)) FocusGadget(freeSlot->btnGadgetID);
}

void TWindowMgr::Window_Main_Clear_Choice_Btns() {
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (!slot->btnGadgetID) continue;
    DestroyGadget(slot->btnGadgetID);
    slot->btnGadgetID = nullptr;
  }
  ChoiceBtnNum = 0;
}

void TWindowMgr::ActionBtnDelete(const TGadget& button) {
  // Held by value: the slot's reference, which may be the caller's, goes below.
  const TGadget pressed = button;
  bool freed = false;
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (!slot->btnGadgetID || slot->btnGadgetID != pressed) continue;
    DestroyGadget(slot->btnGadgetID);
    slot->btnGadgetID = nullptr;
    freed = true;
  }
  // Lowered only for a button that was in the column, so that the count
  // always matches the slots in use.
  if (freed) --ChoiceBtnNum;
}

void TWindowMgr::ChangeStoryImage(const std::string& path) {
  // Given up before the next is read, so that two decoded pictures never
  // take memory at once.
  StoryImg = nullptr;
  StoryImg = ReadJpegPixmap(path);
  // A picture whose scaled copy memory can't hold is not shown either.
  if (StoryImg && ChangeGadgetPixmap(StoryImgPanel, StoryImg, PixmapCover)) return;
  StoryImg = nullptr;
  PrintLine("Unable to load image.");
  if (PathKind(path) == 0) PrintLine("File doesn't exist ");
}

void TWindowMgr::CheckBtnClick(const ObjectRef& source) {
  if (source && source == VisitURLBtn) OpenDocumentURL(std::string(WebsiteAddress));
  if (source && source == InstructionBtn) OpenDocumentURL(InstructionsDocument);
  if (ChoiceBtnNum == 0) return;

  std::shared_ptr<TActionData> pressed;
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (slot->btnGadgetID && slot->btnGadgetID == source) {
      pressed = slot;
      break;
    }
  }
  if (!pressed) return;
  ActionDataList = pressed;

  switch (pressed->category) {
    case ActionNorth:
    case ActionSouth:
    case ActionEast:
    case ActionWest:
    case ActionUp:
    case ActionDown:
      if (gRoomMgr->ChangeRoom(pressed->category) == 0) return;
      Window_Main_Clear_Choice_Btns();
      gStoryMgr->GetChoices(gMainApp->currentRm);
      gEntityMgr->getHints(gMainApp->currentRm);
      break;
    case ActionExamine: {
      const std::string text = gEntityMgr->getObjectDesc(pressed->target);
      if (text.empty()) return;
      AppendStoryArea(text);
      gMainApp->displayWhatNow();
      return;
    }
    case ActionAsk:
      gEntityMgr->AskEntity(pressed->target);
      return;
    case ActionTake:
      if (gEntityMgr->takeObject(pressed->target, gMainApp->currentRm, gMainApp->localPlayerID) != 0)
        ActionBtnDelete(pressed->btnGadgetID);
      break;
    case ActionUse:
      if (gMainApp->currentRm != CliffPathRoom || pressed->target != RedBookEntity) return;
      gTriggerMgr->Activate(OpenWayUpTrigger);
      gTriggerMgr->Disable(OpenWayUpTrigger);
      gTriggerMgr->Activate(BookPassageTrigger);
      gTriggerMgr->Disable(BookPassageTrigger);
      Window_Main_Create_Choice_Btn(ActionUp, MountainTopRoom, "Go Up");
      return;
    default:
      return;
  }
  // The focused button went with the press (a take) and nothing new took the
  // focus, or the column is gone (the end): the top button that is left gets
  // it, or else the story pane, where no key fires anything and Tab still
  // reaches the fixed buttons.
  if (!WindowFocusUnheld(mainWindow)) return;
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    // Slots fill in order from a clearing, so the first in use holds the top row.
    if (auto slot = slots.NextObject(); slot->btnGadgetID) return FocusGadget(slot->btnGadgetID);
  }
  FocusGadget(storyText);
}
