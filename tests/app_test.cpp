// The application object: its hook and the events it acts on.
#include <FL/Enumerations.H>

#include "app/Globals.h"
#include "app/MainAPP.h"
#include "platform/Events.h"
#include "tests/GameFixture.h"
#include "ui/TWindowMgr.h"

namespace {

// Derives from Object alone, so the hook gets valid data of a type it has to tell apart from an
// event.
struct NotAnEvent : Object {};

}  // namespace

TEST_F(GameTest, EventsOtherThanAPressOrACloseChangeNothing) {
  const std::string story = Story();
  for (int key : {int{FL_Escape}, int{'n'}, int{FL_Enter}}) SendKeyToWindow(gWindowMgr->mainWindow, key);
  for (int32_t id : {0, 1, 0x2002, 0x4001, 0x4004}) EmitEvent(id, gWindowMgr->VisitURLBtn);
  // A press from a gadget that is no button, and hook data that is no event.
  EmitEvent(GadgetAction, gWindowMgr->storyText);
  EmitEvent(GadgetAction, nullptr);
  // Runs the dispatch hook directly, since EmitEvent could not carry this object.
  RunHooks(EventDispatchHook, std::make_shared<NotAnEvent>());
  FlushToolkit();
  EXPECT_EQ(Story(), story);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Enter the Wiseman's house", "Follow the pathway to the west"}));
  EXPECT_EQ(gMainApp->currentRm, 8);
}

TEST_F(GameTest, TheQueueNeverReceivesAnEvent) {
  Press("Enter the Wiseman's house");
  EmitEvent(0x4004, nullptr);
  SendKeyToWindow(gWindowMgr->mainWindow, 'x');
  EXPECT_EQ(QueuedEventCount(), 0u);
}

using GameDeathTest = GameTest;

TEST_F(GameDeathTest, ClosingTheWindowEndsTheProgramWithStatusZero) {
  // This style starts the test binary again for the child, which goes through SetUp and builds its
  // own game instead of inheriting a forked toolkit connection.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RequestWindowClose(gWindowMgr->mainWindow), testing::ExitedWithCode(0), "");
}

TEST_F(GameDeathTest, AWindowCloseEndsTheProgramWhateverItsSource) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit happens in a child process, so the parent's game is still there for the second check.
  // The empty pattern accepts whatever the child prints to standard error.
  EXPECT_EXIT(EmitEvent(WindowClose, gWindowMgr->storyText), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(EmitEvent(WindowClose, nullptr), testing::ExitedWithCode(0), "");
}
