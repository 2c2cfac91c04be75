// The game window: its layout, the opening screen, the picture panel and
// the column of action buttons.
#include <sys/stat.h>

#include <filesystem>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "app/Settings.h"
#include "app/StoryIntro.h"
#include "platform/Events.h"
#include "tests/GameFixture.h"
#include "tests/TestFiles.h"
#include "ui/TWindowMgr.h"
#include "world/StoryText.h"

// Boxes are x, y, width and height. The numbers interlock: the story pane ends at x 400, four
// pixels short of the right-hand column at 404, and the two fixed buttons of 192 each together
// span the picture panel's 384. Moving one of them means moving its neighbours.
TEST_F(GameTest, WindowStandsAsLaidOut) {
  EXPECT_EQ(GadgetGeometry(gWindowMgr->mainWindow), (GadgetBox{0, 0, 800, 600}));
  const struct {
    const char* name;
    TGadget gadget;
    GadgetBox box;
  } cases[] = {
      {"story pane", gWindowMgr->storyText, {4, 4, 396, 596}},
      {"picture panel", gWindowMgr->StoryImgPanel, {404, 4, 384, 264}},
      {"website button", gWindowMgr->VisitURLBtn, {404, 544, 192, 28}},
      {"instructions button", gWindowMgr->InstructionBtn, {596, 544, 192, 28}},
  };
  // The case's name goes into each message, as the boxes alone don't tell which gadget is out of
  // place.
  for (const auto& c : cases) {
    EXPECT_EQ(GadgetGeometry(c.gadget), c.box) << c.name;
    EXPECT_TRUE(GadgetShown(c.gadget)) << c.name;
  }
  EXPECT_EQ(GadgetCaption(gWindowMgr->VisitURLBtn), WebsiteButtonCaption);
  EXPECT_EQ(GadgetCaption(gWindowMgr->InstructionBtn), "Instructions");
  EXPECT_TRUE(TextAreaIsReadOnly(gWindowMgr->storyText));
  // The pane's font: the asked-for family is not on this desktop, so the default at 12.
  EXPECT_EQ(TextAreaFont(gWindowMgr->storyText)->face, gWindowMgr->font->face);
  EXPECT_EQ(TextAreaFont(gWindowMgr->storyText)->size, 12);
}

TEST_F(GameTest, OpeningScreenTellsTheTitleTheIntroductionAndTheFrontYard) {
  // The same string serves as the window's caption and as the first line of the story.
  const std::string title = "Orvak: Ascent at the Thornwall Bluffs, v1.0";
  EXPECT_EQ(GadgetCaption(gWindowMgr->mainWindow), title);
  // Compares the whole pane, so anything told twice or in addition at the start fails. The title
  // needs no separator because the introduction begins with two line feeds. The room text ends in
  // a line feed of its own, so the added one leaves an empty line before the prompt.
  EXPECT_EQ(Story(), title + std::string(kStoryIntro) + std::string(StoryText::kFrontYardDesc) + "\n" +
                         "WHAT DO YOU WANT TO DO? ");
  EXPECT_TRUE(Story().starts_with(title + "\n\nSTORY INTRODUCTION\n\n"));
  // The pane must be scrolled down to the prompt, as the text is longer than a glance at its top
  // would show.
  EXPECT_TRUE(TextAreaEndInView(gWindowMgr->storyText));
  // Room 8 is the front yard, whose description was just told.
  EXPECT_EQ(gMainApp->currentRm, 8);
  EXPECT_EQ(gMainApp->localPlayerID, 1);
}

TEST_F(GameTest, OpeningColumnHoldsTheFrontYardsTwoChoices) {
  const auto column = Column();
  // An assertion, since the lines below index into the column.
  ASSERT_EQ(column.size(), 2u);
  EXPECT_EQ(column[0].caption, "Enter the Wiseman's house");
  EXPECT_EQ(column[0].box, (GadgetBox{404, 304, 384, 28}));
  EXPECT_EQ(column[1].caption, "Follow the pathway to the west");
  EXPECT_EQ(column[1].box, (GadgetBox{404, 334, 384, 28}));
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 2);
  // The list holds seven slots whether or not they are in use. A slot counts as taken when its
  // btnGadgetID is set, so here two are taken and five are free.
  EXPECT_EQ(TActionData::List->Count(), 7u);
}

TEST_F(GameTest, ColumnTakesSevenButtonsAtMostInRowsThirtyPixelsApart) {
  // Asks for seven more buttons on top of the two already there. "Extra 2" to "Extra 6" fill rows
  // 2 to 6, and the last two requests add nothing.
  for (int i = 2; i < 9; ++i) gWindowMgr->Window_Main_Create_Choice_Btn(7, i, "Extra " + std::to_string(i));
  const auto column = Column();
  ASSERT_EQ(column.size(), 7u);
  // Row 6 stands at 304 + 180 = 484 and ends at 512, which leaves 32 pixels above the fixed
  // buttons.
  for (int row = 0; row < 7; ++row) EXPECT_EQ(column[row].box, (GadgetBox{404, 304 + 30 * row, 384, 28})) << row;
  EXPECT_EQ(column[6].caption, "Extra 6");
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 7);
  // The lowest row ends above the fixed buttons.
  EXPECT_LT(column[6].box.y + column[6].box.height, 544);
}

TEST_F(GameTest, ClearingEmptiesTheColumnAndTheNextButtonTakesTheTopRow) {
  gWindowMgr->Window_Main_Clear_Choice_Btns();
  EXPECT_TRUE(Column().empty());
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 0);
  gWindowMgr->Window_Main_Clear_Choice_Btns();  // an empty column
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 0);
  gWindowMgr->Window_Main_Create_Choice_Btn(1, 0, "Only");
  ASSERT_EQ(Column().size(), 1u);
  EXPECT_EQ(Column()[0].box.y, 304);
  // The first slot of the list is taken again, so clearing frees the slots for reuse and new
  // buttons look for a free one from the front.
  EXPECT_TRUE(TActionData::List->ObjectEnumerator().NextObject()->btnGadgetID);
}

TEST_F(GameTest, DeletingOneButtonLeavesItsRowEmptyAndTheNextFillsItsSlotAtTheCountsRow) {
  gWindowMgr->Window_Main_Create_Choice_Btn(7, 3, "Third");
  // The slot objects outlive their buttons: deleting a button only empties btnGadgetID, so these
  // references can be checked before and after.
  auto slots = TActionData::List->ObjectEnumerator();
  auto first = slots.NextObject();
  auto second = slots.NextObject();
  gWindowMgr->ActionBtnDelete(second->btnGadgetID);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Enter the Wiseman's house", "Third"}));
  // "Third" keeps row 2 after the button above it is gone; the remaining buttons do not move up.
  EXPECT_EQ(RowOf(Column()[1]), 2);
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 2);
  EXPECT_FALSE(second->btnGadgetID);
  // Slot and row are chosen separately. The slot is the first free one, here the second, while the
  // row comes from the number of buttons, here 2, which gives y 364.
  gWindowMgr->Window_Main_Create_Choice_Btn(7, 4, "Fourth");
  EXPECT_EQ(GadgetGeometry(second->btnGadgetID).y, 304 + 30 * 2);  // the freed slot, row 2
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 3);
  EXPECT_TRUE(first->btnGadgetID);
}

TEST_F(GameTest, DeletingAButtonTheColumnDoesNotHoldChangesNothing) {
  TGadget stranger = NewButtonGadget("Stranger", 10, 10, 50, 20, gWindowMgr->mainWindow, ButtonPush);
  gWindowMgr->ActionBtnDelete(stranger);
  // Free slots hold a null gadget themselves, so a plain comparison would match one of the five
  // and lower the count. The count must stay at 2.
  gWindowMgr->ActionBtnDelete(nullptr);
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 2);
  // Counts the taken slots directly, so that the list is checked independently of ChoiceBtnNum.
  int inUse = 0;
  for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();)
    if (slots.NextObject()->btnGadgetID) ++inUse;
  EXPECT_EQ(inUse, 2);
  EXPECT_TRUE(GadgetShown(stranger));  // not the column's to destroy
}

namespace {

struct PictureCase {
  std::string name;
  std::string console;  // what standard output receives
  // Whether StoryImg is set afterwards. On a failure it is empty although the panel still shows
  // the earlier picture.
  bool loads;
};

}  // namespace

TEST_F(GameTest, APictureThatCannotLoadIsReportedAndThePanelKeepsThePreviousOne) {
  const std::string dir = ScratchDirectory();
  WriteJpeg(dir + "/ok.jpg", 192, 132, 3);
  WriteJpeg(dir + "/grey.jpg", 512, 512, 1);
  WriteFile(dir + "/text.jpg", "plain text");
  // The bytes are those of a valid picture; only the width and height it claims are changed.
  WriteFile(dir + "/absurd.jpg", WithClaimedSize(ReadFile(dir + "/ok.jpg"), 65500, 65500));
  std::filesystem::create_directory(dir + "/folder.jpg");
  // Opening a pipe for reading normally blocks until someone writes to it, so a loader that simply
  // opened this path would hang the test.
  ASSERT_EQ(mkfifo((dir + "/pipe.jpg").c_str(), 0600), 0);
  WriteFile(dir + "/padded.jpg", ReadFile(dir + "/ok.jpg"));
  // The shift is done in uintmax_t because 4 << 30 is 2^32, more than a 32-bit int can hold.
  std::filesystem::resize_file(dir + "/padded.jpg", std::uintmax_t{4} << 30);
  WriteOverCapJpeg(dir + "/over-cap.jpg");
  // The order matters. A picture that loads comes first, so every failure has an earlier one to
  // keep, and a failure after grey.jpg shows that the latest picture is kept and not the first.
  const PictureCase cases[] = {
      {"ok.jpg", "", true},
      {"missing.jpg", "Unable to load image.\r\nFile doesn't exist \r\n", false},
      {"folder.jpg", "Unable to load image.\r\n", false},
      {"text.jpg", "Unable to load image.\r\n", false},
      {"absurd.jpg", "Unable to load image.\r\n", false},  // 12 GB if decoded: refused
      // Neither a regular file nor a directory, and refused without waiting for a writer.
      {"pipe.jpg", "Unable to load image.\r\nFile doesn't exist \r\n", false},
      {"padded.jpg", "Unable to load image.\r\n", false},    // a picture, then 4 GiB of nothing
      {"over-cap.jpg", "Unable to load image.\r\n", false},  // decoding would pass the memory cap
      {"grey.jpg", "", true},
      {"missing.jpg", "Unable to load image.\r\nFile doesn't exist \r\n", false},
  };
  std::string lastLoaded;
  for (const PictureCase& c : cases) {
    // Taken before the call to show that the report goes to standard output only and leaves the
    // story alone.
    const std::string story = Story();
    testing::internal::CaptureStdout();
    gWindowMgr->ChangeStoryImage(dir + "/" + c.name);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << c.name;
    EXPECT_EQ(static_cast<bool>(gWindowMgr->StoryImg), c.loads) << c.name;
    // Has to come before the panel check, so that a picture that loads is compared with its own
    // file and one that fails with the last good file.
    if (c.loads) lastLoaded = c.name;
    EXPECT_TRUE(PanelShows(dir + "/" + lastLoaded)) << c.name;
    EXPECT_EQ(Story(), story) << c.name;
  }
  EXPECT_EQ(PanelPicture(gWindowMgr->StoryImgPanel)->components, 1);  // grey is shown in grey
}

TEST_F(GameTest, AReplacedPictureFileShowsAtTheNextDisplay) {
  const std::string path = ScratchDirectory() + "/room.jpg";
  WriteJpeg(path, 192, 132, 3);
  gWindowMgr->ChangeStoryImage(path);
  const TPixmap before = PanelPicture(gWindowMgr->StoryImgPanel);
  WriteJpeg(path, 512, 512, 1);
  // The path is the same as before and only the file's content differs, so a picture remembered by
  // path alone would fail here.
  gWindowMgr->ChangeStoryImage(path);
  EXPECT_TRUE(PanelShows(path));
  EXPECT_NE(PanelPicture(gWindowMgr->StoryImgPanel)->pixels, before->pixels);
}

TEST_F(GameTest, AlternativeWindowHasAFullWidthPaneOverAnInputLine) {
  // Kept because opening the other window replaces mainWindow, and storyText along with it.
  const TGadget gameWindow = gWindowMgr->mainWindow;
  gWindowMgr->Open_Window_Main_PureText();
  EXPECT_NE(gWindowMgr->mainWindow, gameWindow);
  EXPECT_EQ(GadgetGeometry(gWindowMgr->mainWindow), (GadgetBox{0, 0, 800, 600}));
  // The pane leaves four pixels on either side of the 800 and ends at y 564, so 36 pixels remain
  // beneath it.
  EXPECT_EQ(GadgetGeometry(gWindowMgr->storyText), (GadgetBox{4, 4, 792, 560}));
  gWindowMgr->AppendStoryArea("Into the new pane.");
  // The whole content is compared, so the new pane must start empty and take over nothing from the
  // old one.
  EXPECT_EQ(TextAreaContents(gWindowMgr->storyText), "Into the new pane.");
}
