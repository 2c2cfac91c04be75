/*
 * Runs the real game inside the test process and drives it from outside. SetUp starts it once;
 * presses look up a gadget in the slots of TActionData::List by caption or height and end in
 * PressGadget, which flushes the toolkit. The reads of story, column and panel that follow
 * therefore see the finished result.
 */
#include "tests/GameFixture.h"

#include "app/Globals.h"
#include "app/ProgramEntry.h"
#include "ui/TWindowMgr.h"

void GameTest::SetUp() {
  static bool started = false;
  // The game is built once per process; ctest gives every test its own.
  ASSERT_FALSE(started) << "run the game's tests through ctest: one test per process";
  started = true;
  StartGame();
  FlushToolkit();
}

std::string GameTest::Story() { return TextAreaContents(gWindowMgr->storyText); }

std::vector<ShownButton> GameTest::Column() {
  std::vector<ShownButton> column;
  // The height limit keeps rows 0 to 7: row 7 stands at 304 + 30 * 7 = 514, while 544 is where row
  // 8 would begin.
  for (const ShownButton& button : ShownButtons(gWindowMgr->mainWindow))
    if (button.box.y < 544) column.push_back(button);
  return column;
}

std::vector<std::string> GameTest::Captions() {
  std::vector<std::string> captions;
  for (const ShownButton& button : Column()) captions.push_back(button.caption);
  return captions;
}

void GameTest::Press(const std::string& caption) {
  TGadget found;
  int foundY = 0;
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (!slot->btnGadgetID || GadgetCaption(slot->btnGadgetID) != caption) continue;
    const int y = GadgetGeometry(slot->btnGadgetID).y;
    if (!found || y < foundY) {
      found = slot->btnGadgetID;
      foundY = y;
    }
  }
  // A fatal assertion leaves only this method, so the calling test goes on after the failure.
  ASSERT_TRUE(found) << "no action button \"" << caption << "\"";
  PressGadget(found);
}

void GameTest::PressRow(int row) {
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();) {
    auto slot = slots.NextObject();
    if (slot->btnGadgetID && GadgetGeometry(slot->btnGadgetID).y == 304 + 30 * row) return PressGadget(slot->btnGadgetID);
  }
  FAIL() << "no action button in row " << row;
}

void GameTest::PressGadget(const TGadget& gadget) {
  ::PressGadget(gadget);
  FlushToolkit();
}

TPixmap CoverOf(const std::string& path) {
  TPixmap picture = ReadJpegPixmap(path);
  // A null here makes PanelShows false, even when the panel shows nothing either.
  return picture ? ScaleToCover(*picture, 384, 264) : nullptr;
}

bool GameTest::PanelShows(const std::string& path) {
  TPixmap shown = PanelPicture(gWindowMgr->StoryImgPanel);
  TPixmap expected = CoverOf(path);
  return shown && expected && shown->width == expected->width && shown->height == expected->height &&
         shown->components == expected->components && shown->pixels == expected->pixels;
}
