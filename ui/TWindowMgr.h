// The window manager: the game window, its story pane and picture panel, the
// two fixed buttons, and the column of action buttons with their slots.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Gadgets.h"
#include "platform/Pixmap.h"
#include "ui/TActionData.h"

inline constexpr const char* InstructionsDocument = "OrvakBluffs_Readme.pdf";

class TWindowMgr : public Object {
 public:
  // Prepares the seven action slots; opens no window.
  TWindowMgr();

  TGadget mainWindow;
  TGadget storyText;
  TGadget VisitURLBtn;
  TGadget InstructionBtn;
  std::shared_ptr<TActionData> ActionDataList;  // the last slot made
  uint8_t ChoiceBtnNum = 0;                     // action buttons that exist
  uint8_t ChoiceBtnMAX = 0;                     // at most this many at a time
  TGuiFont font;
  TPixmap StoryImg;  // the latest picture loaded; none after a failed load
  TGadget StoryImgPanel;

  void Open_Window_Main_Choose();
  void AppendStoryArea(const std::string& text);
  // The alternative window: a full-width story pane over a one-line input.
  void Open_Window_Main_PureText();
  // Makes a button in the first free slot, in the row ChoiceBtnNum; nothing
  // when ChoiceBtnMAX buttons exist.
  void Window_Main_Create_Choice_Btn(uint16_t category, int32_t target, const std::string& caption);
  void Window_Main_Clear_Choice_Btns();
  // Destroys one action button; its row stays empty until the next clearing.
  void ActionBtnDelete(const TGadget& button);
  void ChangeStoryImage(const std::string& path);
  void CheckBtnClick(const ObjectRef& source);
};
