// Button presses through the whole event path, and the story played through.
#include <FL/Enumerations.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "app/Settings.h"
#include "platform/Events.h"
#include "tests/GameFixture.h"
#include "tests/TestFiles.h"
#include "ui/TWindowMgr.h"
#include "world/StoryText.h"
#include "world/TStoryMgr.h"
#include "world/t_EntityMgr.h"
#include "world/t_RoomMgr.h"

namespace {

using namespace StoryText;
using Captions_ = std::vector<std::string>;

const std::string Prompt = "WHAT DO YOU WANT TO DO? ";
const std::string WisemanSentence = "A wiseman is in a chair. The wiseman is alerted to your presence.";
const std::string BookSentence = "There is a red book on the table. ";

std::string S(std::string_view text) { return std::string(text); }

const Captions_ EntrywayButtons = {"Go into the Great Room", "Exit the house", "Examine the patterns"};
const Captions_ GreatRoomButtons = {"Go to the Entryway", "Enter the library", "Proceed to the kitchen",
                                    "Examine the wiseman", "Ask wiseman"};
const Captions_ FrontYardButtons = {"Enter the Wiseman's house", "Follow the pathway to the west"};

struct Step {
  std::string press;
  std::string told;     // exactly what the press appends to the story pane
  std::string picture;  // "" where the panel keeps what it showed
  Captions_ column;
  uint16_t room;
};

std::vector<Step> ShortestWay() {
  return {
      {"Enter the Wiseman's house",
       "\n\nYou decide to proceed north. " + S(kWelcomeText) + S(kEntrywayDesc) + "\n" + Prompt, "entryway.jpg",
       EntrywayButtons, 7},
      {"Go into the Great Room",
       "\n\nYou decide to proceed north. " + S(kGreatRoomDesc) + WisemanSentence + "\n\n" + Prompt, "greatroom.jpg",
       GreatRoomButtons, 6},
      {"Enter the library", "\n\nYou decide to go west. " + S(kLibraryDesc) + BookSentence + "\n\n" + Prompt,
       "library.jpg",
       {"Inspect the bed chamber", "Go back into the Great Room", "Examine the red book", "Take the red book",
        "Examine the square table", "Examine the chairs"},
       4},
      {"Take the red book", "\nYou took the red book.\n", "",
       {"Inspect the bed chamber", "Go back into the Great Room", "Examine the red book", "Examine the square table",
        "Examine the chairs"},
       4},
      {"Go back into the Great Room",
       "\n\nYou decide to go eastward. " + S(kGreatRoomDesc) + WisemanSentence + "\n\n" + Prompt, "greatroom.jpg",
       GreatRoomButtons, 6},
      {"Go to the Entryway", "\n\nYou decide to go south. " + S(kEntrywayDesc) + "\n" + Prompt, "entryway.jpg",
       EntrywayButtons, 7},
      {"Exit the house", "\n\nYou decide to go south. " + S(kFrontYardDesc) + "\n" + Prompt, "frontyard.jpg",
       FrontYardButtons, 8},
      {"Follow the pathway to the west", "\n\nYou decide to go west. " + S(kCliffPathDesc) + "\n" + Prompt,
       "thornwall-bluff-2.jpg", {"Follow the path northward", "Use Red Book"}, 9},
      {"Use Red Book", S(kRedBookPassage), "", {"Follow the path northward", "Use Red Book", "Go Up"}, 9},
      {"Go Up",
       "\n\nYou decide to proceed upwards. " + S(kClimbText) + S(kMountainTopDesc) + "\n" + ClosingMessage(),
       "castle.jpg", {}, 10},
  };
}

std::string ImagePath(const std::string& file) { return "data/media/img/" + file; }

std::string PercentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

class DispatchTest : public GameTest {
 protected:
  void PlayTo(const std::string& lastPress) {
    for (const Step& step : ShortestWay()) {
      Press(step.press);
      if (step.press == lastPress) return;
    }
  }
  // Presses each step's button in turn and checks all that it changed.
  void Walk(const std::vector<Step>& steps) {
    std::string shown = "frontyard.jpg";
    for (const Step& step : steps) {
      SCOPED_TRACE(step.press);
      const std::size_t mark = Mark();
      Press(step.press);
      Expect(step.told, mark, step.column);
      if (!step.picture.empty()) shown = step.picture;
      EXPECT_TRUE(PanelShows(ImagePath(shown)));
      EXPECT_EQ(gMainApp->currentRm, step.room);
      EXPECT_EQ(gWindowMgr->ChoiceBtnNum, step.column.size());
      EXPECT_TRUE(TextAreaEndInView(gWindowMgr->storyText));
    }
  }
  void Expect(const std::string& told, std::size_t mark, const Captions_& column) {
    EXPECT_EQ(StorySince(mark), told);
    EXPECT_EQ(Captions(), column);
  }
};

// A stand-in desktop opener on PATH that records what it is handed.
class OpenerTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    bin = ScratchDirectory() + "/bin";
    std::filesystem::create_directory(bin);
    WriteFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + bin + "/handed\"\n");
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
  }
  // Waits until the opener has been handed this many addresses.
  std::string Handed(std::size_t count) {
    for (int i = 0; i < 500; ++i) {
      const std::string handed = ReadFile(bin + "/handed");
      if (static_cast<std::size_t>(std::count(handed.begin(), handed.end(), '\n')) >= count) return handed;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ReadFile(bin + "/handed");
  }
  std::string bin;
};

TEST_F(DispatchTest, TheShortestWayThroughTheStoryTellsShowsAndRebuildsAtEveryPress) {
  Walk(ShortestWay());
  EXPECT_TRUE(Story().ends_with("\n\nGame Over\n"));
  EXPECT_EQ(QueuedEventCount(), 0u);
}

TEST_F(DispatchTest, TheKitchenAndTheMasterChamberTellShowAndOfferTheirOwn) {
  const std::vector<Step> way = ShortestWay();
  const Step toGreatRoom = way[1];
  const Step toLibrary = way[2];
  Walk({
      way[0],
      toGreatRoom,
      {"Proceed to the kitchen", "\n\nYou decide to proceed north. " + S(kKitchenDesc) + "\n" + Prompt,
       "kitchen.jpg",
       {"Return to the Great Room", "Investigate the pantry", "Examine the fireplace", "Examine the kettle"}, 5},
      {"Return to the Great Room",
       "\n\nYou decide to go south. " + S(kGreatRoomDesc) + WisemanSentence + "\n\n" + Prompt, "greatroom.jpg",
       GreatRoomButtons, 6},
      toLibrary,
      {"Inspect the bed chamber", "\n\nYou decide to go west. " + S(kMasterChamberDesc) + "\n" + Prompt,
       "bedroom1.jpg",
       {"Return to the library", "Examine the bed", "Examine the chest", "Examine the square table",
        "Examine the chair"},
       2},
      {"Return to the library", "\n\nYou decide to go eastward. " + S(kLibraryDesc) + BookSentence + "\n\n" + Prompt,
       "library.jpg", toLibrary.column, 4},
  });
}

TEST_F(DispatchTest, KeysPlayTheShortestWayAndTheFocusStaysInTheColumn) {
  // Aligned with ShortestWay(): the Tab (+1) and Shift+Tab (-1) presses that
  // bring the focus to the step's button, and where the focus is after it.
  const struct {
    std::vector<int> moves;
    const char* focusedAfter;
  } keys[] = {
      {{}, "Go into the Great Room"},
      {{}, "Go to the Entryway"},
      {{1}, "Inspect the bed chamber"},
      {{1, 1, 1}, "Inspect the bed chamber"},  // the top row, though a take rebuilds nothing
      {{1}, "Go to the Entryway"},
      {{}, "Go into the Great Room"},
      {{1, 1, -1}, "Enter the Wiseman's house"},
      {{1}, "Follow the path northward"},
      {{1}, "Use Red Book"},  // the use destroys nothing
      {{1}, nullptr},         // the end: the story pane
  };
  const auto focused = [] {
    for (auto slots = TActionData::List->ObjectEnumerator(); slots.HasNext();)
      if (auto slot = slots.NextObject(); slot->btnGadgetID && GadgetHasFocus(slot->btnGadgetID))
        return GadgetCaption(slot->btnGadgetID);
    return std::string(GadgetHasFocus(gWindowMgr->storyText) ? "the story pane" : "elsewhere");
  };
  EXPECT_EQ(focused(), "Enter the Wiseman's house");
  const std::vector<Step> steps = ShortestWay();
  ASSERT_EQ(std::size(keys), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].press);
    for (int move : keys[i].moves) SendKeyToWindow(gWindowMgr->mainWindow, FL_Tab, move < 0 ? FL_SHIFT : 0);
    ASSERT_EQ(focused(), steps[i].press);
    const std::size_t mark = Mark();
    SendKeyToWindow(gWindowMgr->mainWindow, ' ');
    FlushToolkit();
    Expect(steps[i].told, mark, steps[i].column);
    EXPECT_EQ(focused(), keys[i].focusedAfter ? keys[i].focusedAfter : "the story pane");
  }
  const std::string story = Story();
  for (int key : {int{' '}, int{FL_Enter}}) SendKeyToWindow(gWindowMgr->mainWindow, key);
  FlushToolkit();
  EXPECT_EQ(Story(), story);
  SendKeyToWindow(gWindowMgr->mainWindow, FL_Tab);
  EXPECT_TRUE(GadgetHasFocus(gWindowMgr->VisitURLBtn)) << "Tab still leads on from the story pane";
}

TEST_F(DispatchTest, ATakeRemovesOnlyItsButtonLeavesItsRowEmptyAndTheBookCanStillBeExamined) {
  PlayTo("Take the red book");
  const auto column = Column();
  std::vector<int> rows;
  for (const auto& button : column) rows.push_back(RowOf(button));
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 4, 5}));
  const std::size_t mark = Mark();
  Press("Examine the red book");
  Expect("\n\nYou decide to examine the red book.\n\n" + S(kRedBookDesc) + "\n\n" + Prompt, mark, ShortestWay()[3].column);
}

TEST_F(DispatchTest, ExaminingTellsTheDescriptionAndThePrompt) {
  Press("Enter the Wiseman's house");
  const std::size_t mark = Mark();
  Press("Examine the patterns");
  Expect("\n\nYou decide to examine the patterns.\n\n" + S(kPatternsDesc) + "\n\n" + Prompt, mark, EntrywayButtons);
}

TEST_F(DispatchTest, AskingTheWisemanTellsHisAnswerEveryTime) {
  PlayTo("Go into the Great Room");
  const std::string asked = "\n\nYou decided to talk with the wiseman." + S(kWisemanAnswer) + Prompt;
  const std::size_t mark = Mark();
  Press("Ask wiseman");
  Press("Ask wiseman");
  Expect(asked + asked, mark, GreatRoomButtons);
}

TEST_F(DispatchTest, UsingTheBookAgainTellsNothingAndAddsGoUpUntilTheColumnIsFull) {
  PlayTo("Use Red Book");
  const std::size_t mark = Mark();
  Captions_ expected = {"Follow the path northward", "Use Red Book", "Go Up"};
  for (int press = 2; press <= 7; ++press) {
    Press("Use Red Book");
    if (expected.size() < 7) expected.push_back("Go Up");
    Expect("", mark, expected);
  }
  EXPECT_EQ(gWindowMgr->ChoiceBtnNum, 7);
  EXPECT_EQ(RowOf(Column().back()), 6);
  PressRow(6);  // any Go Up leads up
  EXPECT_EQ(gMainApp->currentRm, 10);
  EXPECT_TRUE(Captions().empty());
}

TEST_F(DispatchTest, ComingBackToTheCliffPathAfterTheUseOffersTheBookButNoGoUp) {
  PlayTo("Use Red Book");
  Press("Follow the path northward");
  EXPECT_EQ(Captions(), FrontYardButtons);
  Press("Follow the pathway to the west");
  EXPECT_EQ(Captions(), (Captions_{"Follow the path northward", "Use Red Book"}));
  const std::size_t mark = Mark();
  Press("Use Red Book");
  Expect("", mark, {"Follow the path northward", "Use Red Book", "Go Up"});
  Press("Go Up");
  EXPECT_EQ(gMainApp->currentRm, 10);
  EXPECT_TRUE(Story().ends_with(ClosingMessage()));
}

TEST_F(OpenerTest, FixedButtonsHandTheirTargetsToTheOpenerAndTouchNothingElse) {
  PlayTo("Enter the library");
  const std::string story = Story();
  const Captions_ column = Captions();
  PressGadget(gWindowMgr->VisitURLBtn);
  Handed(1);  // each opener runs detached: let the first record before the second starts
  PressGadget(gWindowMgr->InstructionBtn);
  const std::string document = std::filesystem::current_path().string() + "/OrvakBluffs_Readme.pdf";
  const std::string handed = Handed(2);
  const std::string before = S(WebsiteAddress) + "\n" + "file://";
  ASSERT_TRUE(handed.starts_with(before) && handed.ends_with("\n")) << handed;
  // Decoded, so that the check holds whatever the build folder is called.
  EXPECT_EQ(PercentDecoded(handed.substr(before.size(), handed.size() - before.size() - 1)), document);
  EXPECT_EQ(Story(), story);
  EXPECT_EQ(Captions(), column);
  EXPECT_EQ(gMainApp->currentRm, 4);
}

TEST_F(OpenerTest, AtTheTopOnlyTheFixedButtonsStillAct) {
  PlayTo("Go Up");
  const std::string story = Story();
  PressGadget(gWindowMgr->VisitURLBtn);
  EmitEvent(GadgetAction, gWindowMgr->storyText);
  EXPECT_EQ(Handed(1), S(WebsiteAddress) + "\n");
  EXPECT_EQ(Story(), story);
  EXPECT_TRUE(Captions().empty());
}

TEST_F(DispatchTest, ButtonsWithNothingToDoChangeNothing) {
  // In the yard from the start, then on the cliff path with the red book.
  const struct {
    const char* name;
    uint16_t category;
    int32_t target;
    uint16_t room;
  } cases[] = {
      {"examine no entity", 7, 99, 8},
      {"ask no entity", 8, 99, 8},
      {"category 9", 9, 6, 8},
      {"category 0", 0, 0, 8},
      {"category 12", 12, 6, 8},
      {"use outside the cliff path", 11, 6, 8},
      {"take from another room", 10, 6, 8},
      {"move east out of the yard", 3, 0, 8},
      {"move down", 6, 0, 8},
      {"use the wiseman on the cliff path", 11, 14, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.room == 9 && gMainApp->currentRm == 8) PlayTo("Follow the pathway to the west");
    gWindowMgr->Window_Main_Clear_Choice_Btns();
    gWindowMgr->Window_Main_Create_Choice_Btn(c.category, c.target, c.name);
    const std::size_t mark = Mark();
    Press(c.name);
    Expect("", mark, {c.name});
    EXPECT_EQ(gMainApp->currentRm, c.room);
    // The room's own buttons back, as a move there would make them.
    gWindowMgr->Window_Main_Clear_Choice_Btns();
    gStoryMgr->GetChoices(c.room);
    gEntityMgr->getHints(c.room);
  }
  // Neither of the book's triggers was spent: the real use still tells the
  // passage, and its Go Up leads up.
  const std::size_t mark = Mark();
  Press("Use Red Book");
  Expect(S(kRedBookPassage), mark, {"Follow the path northward", "Use Red Book", "Go Up"});
  Press("Go Up");
  EXPECT_EQ(gMainApp->currentRm, 10);
}

namespace {

// Pixel references of the whole window at the opening screen and after each
// press of the shortest way, recorded from the game as it draws today. They
// depend on the toolkit's drawing and on the fonts the desktop resolves the
// story pane's and the buttons' faces to (fonts-dejavu-core, from
// tools/setup.sh); a different toolkit version or font set needs new ones.
// The keyboard focus rectangle on the top action button is part of them.
// Re-record with ORVAK_RECORD_PIXELS=1, which prints this table.
const std::vector<std::string> kWindowPixels = {
    "c44f99a7983ab2cc",  // the opening screen
    "aabad8ec994c5cf9",  // Enter the Wiseman's house
    "0f8655710a430636",  // Go into the Great Room
    "6b1fdef1f950bf91",  // Enter the library
    "d757ff4d58dce1ba",  // Take the red book
    "450e450b1690366b",  // Go back into the Great Room
    "1e9ebd3ac250555c",  // Go to the Entryway
    "a8e0dbf3f36a6cbd",  // Exit the house
    "691048b4608eb27e",  // Follow the pathway to the west
    "d2182deed49b8397",  // Use Red Book
    "2c6e8e741f4200a4",  // Go Up
};

uint64_t Fingerprint(const Picture& picture) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (uint8_t byte : picture.pixels) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Kept after the test ends, unlike the scratch directory, so that a mismatch
// can be looked at.
std::string WritePortablePixmap(const Picture& picture, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("orvak-pixels-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".ppm")).string();
  WriteFile(path, "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n" +
                      std::string(picture.pixels.begin(), picture.pixels.end()));
  return path;
}

}  // namespace

TEST_F(DispatchTest, TheWholeWindowDrawsAsRecordedAlongTheShortestWay) {
  const bool recording = std::getenv("ORVAK_RECORD_PIXELS") != nullptr;
  std::vector<std::string> states = {"the opening screen"};
  for (const Step& step : ShortestWay()) states.push_back(step.press);
  if (!recording) {
    ASSERT_EQ(kWindowPixels.size(), states.size()) << "record the references first";
  }
  for (std::size_t state = 0; state < states.size(); ++state) {
    SCOPED_TRACE(states[state]);
    if (state > 0) Press(states[state]);
    TPixmap window = WindowPixels(gWindowMgr->mainWindow);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->width, 800);
    ASSERT_EQ(window->height, 600);
    const std::string hash = Hex(Fingerprint(*window));
    if (recording) {
      std::printf("    \"%s\",  // %s\n", hash.c_str(), states[state].c_str());
      continue;
    }
    if (hash != kWindowPixels[state])
      ADD_FAILURE() << "window pixels differ from the reference; as drawn: "
                    << WritePortablePixmap(*window, "state-" + std::to_string(state));
  }
}
