// The gadgets on the real toolkit, under the test's X server.
#include <gtest/gtest.h>

#include <FL/Enumerations.H>
#include <vector>

#include "platform/Events.h"
#include "platform/Gadgets.h"
#include "platform/Introspect.h"

namespace {

// Records every event that reaches the game's place on the chain.
std::vector<std::shared_ptr<TEvent>>& Seen() {
  // Made on first use and kept until the process ends. Nothing here empties it, so a test that
  // expects no events, or counts them from zero, relies on starting in a process where none has
  // been recorded yet.
  static std::vector<std::shared_ptr<TEvent>> seen;
  return seen;
}

// Data that is null or not a TEvent fails the cast and is passed over. The list shares ownership
// of what it keeps, so a test can still read an event's id and source after the dispatch is over.
ObjectRef Record(int32_t, ObjectRef data, ObjectRef) {
  if (auto event = std::dynamic_pointer_cast<TEvent>(data)) Seen().push_back(event);
  return nullptr;
}

// Gives each test a shown, titled window of 800 x 600 with the recorder already listening.
class GadgetTest : public testing::Test {
 protected:
  void SetUp() override {
    InitPlatformModules();
    // Hooked in before the window is made, so an event sent during creation would be recorded too
    // and would upset the tests that expect none.
    RegisterHook(EventDispatchHook, Record, nullptr, 0);
    window = NewWindowGadget("Gadget test", 0, 0, 800, 600, nullptr, WindowTitleBar);
    FlushToolkit();
  }
  TGadget window;
};

// Numbered from 0, each line ending in a line feed, so that text appended afterwards starts on a
// line of its own. Eighty lines would have under 7.5 pixels each in an area 596 high, which is
// enough to overflow it.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Line " + std::to_string(i) + " of a story that goes on and on.\n";
  return text;
}

}  // namespace

TEST_F(GadgetTest, WindowHasItsClientSizeAndTitleAndIsShown) {
  EXPECT_EQ(QueryClientWidth(window), 800);
  EXPECT_EQ(QueryClientHeight(window), 600);
  EXPECT_EQ(GadgetCaption(window), "Gadget test");
  EXPECT_TRUE(GadgetShown(window));
}

TEST_F(GadgetTest, OnlyACloseRequestIsAWindowCloseNotAKeyPress) {
  // The braces turn the character into an int, since the list needs one type throughout. Escape is
  // here because FLTK by default treats it as a request to close the window.
  for (int key : {int{FL_Escape}, int{'q'}, int{FL_Enter}}) SendKeyToWindow(window, key);
  EXPECT_TRUE(Seen().empty());
  RequestWindowClose(window);
  ASSERT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Seen()[0]->id, WindowClose);
  EXPECT_EQ(Seen()[0]->source, window);
  // The close has gone through the hook and must not wait in the queue as well, or it would be
  // handled twice.
  EXPECT_EQ(QueuedEventCount(), 0u);
}

TEST_F(GadgetTest, ButtonPressEmitsAGadgetActionFromItsOwnHandle) {
  TGadget first = NewButtonGadget("First", 10, 10, 100, 28, window, ButtonPush);
  TGadget second = NewButtonGadget("Second", 10, 40, 100, 28, window, ButtonPush);
  // Pressed in the reverse of the order they were made, so that an event carrying the wrong
  // button's handle shows up.
  PressGadget(second);
  PressGadget(first);
  ASSERT_EQ(Seen().size(), 2u);
  EXPECT_EQ(Seen()[0]->id, GadgetAction);
  EXPECT_EQ(Seen()[0]->source, second);
  EXPECT_EQ(Seen()[1]->source, first);
  EXPECT_EQ(GadgetGeometry(second), (GadgetBox{10, 40, 100, 28}));
}

namespace {
TGadget destroyOnPress;
// The event is handed back as it came. The test below still counts Keeper's press through Record
// with this hook registered as well.
ObjectRef DestroyPressed(int32_t, ObjectRef data, ObjectRef) {
  auto event = std::dynamic_pointer_cast<TEvent>(data);
  if (event && event->source == destroyOnPress) {
    DestroyGadget(destroyOnPress);
    destroyOnPress = nullptr;  // the last reference goes while the press is handled
  }
  return data;
}
}  // namespace

TEST_F(GadgetTest, AButtonDestroyedInsideItsOwnPressIsGoneAtOnceAndSilentAfter) {
  RegisterHook(EventDispatchHook, DestroyPressed, nullptr, 5);
  destroyOnPress = NewButtonGadget("Doomed", 10, 10, 100, 28, window, ButtonPush);
  // A reference of the test's own, so that the gadget can still be asked about and pressed once
  // the hook has cleared destroyOnPress.
  TGadget handle = destroyOnPress;
  TGadget keeper = NewButtonGadget("Keeper", 10, 40, 100, 28, window, ButtonPush);
  PressGadget(handle);
  EXPECT_FALSE(GadgetShown(handle));
  ASSERT_EQ(ShownButtons(window).size(), 1u);
  EXPECT_EQ(ShownButtons(window)[0].caption, "Keeper");
  FlushToolkit();  // the toolkit deletes the widget now
  // Counted afresh here, so that the checks below measure only the later presses: none from the
  // destroyed button, exactly one from Keeper.
  const std::size_t seen = Seen().size();
  PressGadget(handle);
  EXPECT_EQ(Seen().size(), seen);
  PressGadget(keeper);
  EXPECT_EQ(Seen().size(), seen + 1);
}

// Focus order is the order of creation: story, First, Second. From First, Tab goes to Second and
// then round to story, and Shift-Tab goes back round to Second.
TEST_F(GadgetTest, TabMovesTheFocusInOrderAndADestroyedHolderLeavesItWithTheWindowAlone) {
  TGadget story = NewTextAreaGadget(4, 4, 396, 596, window, TextAreaWrap | TextAreaReadOnly);
  TGadget first = NewButtonGadget("First", 404, 10, 100, 28, window, ButtonPush);
  TGadget second = NewButtonGadget("Second", 404, 40, 100, 28, window, ButtonPush);
  FocusWindow(window);
  EXPECT_TRUE(WindowFocusUnheld(window));
  FocusGadget(first);
  EXPECT_FALSE(WindowFocusUnheld(window));
  SendKeyToWindow(window, FL_Tab);
  EXPECT_TRUE(GadgetHasFocus(second));
  SendKeyToWindow(window, FL_Tab);
  EXPECT_TRUE(GadgetHasFocus(story)) << "Tab goes round to the first gadget";
  SendKeyToWindow(window, FL_Tab, FL_SHIFT);
  EXPECT_TRUE(GadgetHasFocus(second));

  // Another gadget going leaves the focus where it is.
  DestroyGadget(story);
  EXPECT_TRUE(GadgetHasFocus(second));
  // The toolkit alone would hand the focus back to the button that had it
  // before, and a Space meant for the destroyed one would press it.
  DestroyGadget(second);
  EXPECT_TRUE(WindowFocusUnheld(window));
  EXPECT_FALSE(GadgetHasFocus(first));
  SendKeyToWindow(window, ' ');
  FlushToolkit();
  // Covers the whole test: neither the focus moves, the two destructions nor the Space may send an
  // event.
  EXPECT_TRUE(Seen().empty());
}

TEST_F(GadgetTest, TextAreaStylesWrapAndReadOnly) {
  TGadget story = NewTextAreaGadget(4, 4, 396, 596, window, TextAreaWrap | TextAreaReadOnly);
  TGadget editable = NewTextAreaGadget(404, 4, 200, 100, window, 0);
  const std::string longLine(400, 'w');
  // The a's and b's make 121 characters with one space between, about 3 pixels each across 396, so
  // the line has to break. The 400 w's that follow offer no space to break at.
  ChangeGadgetText(story, "short\n" + std::string(60, 'a') + " " + std::string(60, 'b') + " " + longLine);
  ChangeGadgetText(editable, "short\n" + std::string(60, 'a') + " " + std::string(60, 'b'));
  FlushToolkit();
  EXPECT_TRUE(TextAreaIsReadOnly(story));
  EXPECT_TRUE(TextAreaWraps(story));
  EXPECT_FALSE(TextAreaIsReadOnly(editable));
  EXPECT_FALSE(TextAreaWraps(editable));
}

TEST_F(GadgetTest, AppendKeepsTheEndInViewAfterWrappedLinesAndAfterScrollingUp) {
  TGadget story = NewTextAreaGadget(4, 4, 396, 596, window, TextAreaWrap | TextAreaReadOnly);
  ChangeGadgetText(story, "Title\n");
  FlushToolkit();
  const std::string paragraph(3000, 'x');
  std::string expected = "Title\n";
  // The pieces differ in how they grow the text: many short lines, one unbroken run of 3000
  // characters, and a prompt with no line feed. The end must be in view both straight after the
  // append and after the flush.
  for (const std::string& piece : {Lines(80), paragraph, std::string("WHAT DO YOU WANT TO DO? ")}) {
    AppendAreaText(story, piece);
    expected += piece;
    EXPECT_TRUE(TextAreaEndInView(story));
    FlushToolkit();
    EXPECT_TRUE(TextAreaEndInView(story));
  }
  EXPECT_EQ(TextAreaContents(story), expected);
  // The insert position stands after the last byte: 6 for the title, 3190 for the lines, 3000 for
  // the paragraph and 24 for the prompt make 6220.
  EXPECT_EQ(TextAreaInsertPosition(story), static_cast<int>(expected.size()));

  ScrollTextAreaToTop(story);
  FlushToolkit();
  // Stops the test if the text did not really scroll away, since the checks after it would then
  // prove nothing.
  ASSERT_FALSE(TextAreaEndInView(story));
  AppendAreaText(story, "");  // adds nothing, still scrolls
  EXPECT_EQ(TextAreaContents(story), expected);
  EXPECT_TRUE(TextAreaEndInView(story));
  ScrollTextAreaToTop(story);
  AppendAreaText(story, "\n\nYou decide to go south. " + paragraph);
  FlushToolkit();
  EXPECT_TRUE(TextAreaEndInView(story));
}

// Asking whether the end is in view might itself settle the layout, so the first picture is taken
// before that question and the second after it. They must be equal, and the first must already
// differ from the one before the append.
TEST_F(GadgetTest, AppendedTextIsInTheVeryNextDraw) {
  TGadget story = NewTextAreaGadget(4, 4, 396, 596, window, TextAreaWrap | TextAreaReadOnly);
  ChangeGadgetText(story, "Title\n");
  FlushToolkit();
  const TPixmap before = WindowPixels(window);
  AppendAreaText(story, Lines(80));
  // Drawn with nothing read back or flushed in between.
  const TPixmap drawn = WindowPixels(window);
  EXPECT_TRUE(TextAreaEndInView(story));
  const TPixmap landed = WindowPixels(window);
  ASSERT_TRUE(before && drawn && landed);
  EXPECT_NE(drawn->pixels, before->pixels);
  EXPECT_EQ(drawn->pixels, landed->pixels);
}

// Two changes follow an append with no flush between, and only the last text may remain.
TEST_F(GadgetTest, ChangingTextReplacesItWithoutAnEvent) {
  TGadget story = NewTextAreaGadget(4, 4, 396, 596, window, TextAreaWrap | TextAreaReadOnly);
  TGadget button = NewButtonGadget("Old", 10, 10, 100, 28, window, ButtonPush);
  AppendAreaText(story, "appended before");
  ChangeGadgetText(story, "first");
  ChangeGadgetText(story, "second");
  ChangeGadgetText(button, "New");
  EXPECT_EQ(TextAreaContents(story), "second");
  EXPECT_EQ(GadgetCaption(button), "New");
  EXPECT_TRUE(Seen().empty());
}

TEST_F(GadgetTest, FontsFallBackToTheDefaultFamilyAndRoundTheirSize) {
  const struct {
    std::string family;
    double size;
    std::string expectedFamily;
    int expectedSize;
  } cases[] = {
      {"Tahoma", 12.0, "sans", 12},           // not on this desktop
      {"No Such Family", 12.4, "sans", 12},
      {"DejaVu Sans", 12.5, "DejaVu Sans", 13},
      {"dejavu sans", 11.6, "dejavu sans", 12},
  };
  for (const auto& c : cases) {
    TGuiFont font = LoadGadgetFont(c.family, c.size, false, false, false, false);
    ASSERT_TRUE(font) << c.family;
    EXPECT_EQ(FontFamily(font), c.expectedFamily) << c.family;
    EXPECT_EQ(font->size, c.expectedSize) << c.family;
  }
  TGadget story = NewTextAreaGadget(4, 4, 396, 596, window, TextAreaWrap | TextAreaReadOnly);
  TGuiFont dejavu = LoadGadgetFont("DejaVu Sans", 14, false, false, false, false);
  ChangeGadgetFont(story, dejavu);
  EXPECT_EQ(TextAreaFont(story)->face, dejavu->face);
  EXPECT_EQ(TextAreaFont(story)->size, 14);
}

// The picture is exactly half the panel each way, 192 x 132 against 384 x 264, so covering it
// doubles the picture and crops nothing.
TEST_F(GadgetTest, PanelKeepsItsOwnScaledCopy) {
  TGadget panel = NewPanelGadget(404, 4, 384, 264, window, 0, "");
  EXPECT_FALSE(PanelPicture(panel));
  auto picture = std::make_shared<Picture>(192, 132, 3);
  std::fill(picture->pixels.begin(), picture->pixels.end(), 200);
  EXPECT_EQ(ChangeGadgetPixmap(panel, picture, PixmapCover), 1);
  // Blackens and then releases the caller's picture. A panel that still shared its samples would
  // show 0 below instead of 200.
  std::fill(picture->pixels.begin(), picture->pixels.end(), 0);
  picture.reset();
  FlushToolkit();
  TPixmap shown = PanelPicture(panel);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->width, 384);
  EXPECT_EQ(shown->height, 264);
  EXPECT_EQ(shown->pixels[0], 200);
  EXPECT_EQ(shown->pixels.back(), 200);
}

TEST_F(GadgetTest, PanelThatCannotMakeItsCopyGoesOnShowingTheLastPicture) {
  TGadget panel = NewPanelGadget(404, 4, 384, 264, window, 0, "");
  auto picture = std::make_shared<Picture>(192, 132, 3);
  std::fill(picture->pixels.begin(), picture->pixels.end(), 200);
  ASSERT_EQ(ChangeGadgetPixmap(panel, picture, PixmapCover), 1);
  const TPixmap before = PanelPicture(panel);
  // Nothing can be scaled from an empty picture, as nothing can when memory runs out.
  EXPECT_EQ(ChangeGadgetPixmap(panel, std::make_shared<Picture>(0, 0, 3), PixmapCover), 0);
  EXPECT_EQ(ChangeGadgetPixmap(panel, nullptr, PixmapCover), 0);
  FlushToolkit();
  // The very same picture object as before, not merely an equal one: a refused change returns 0
  // and leaves the panel's copy untouched.
  EXPECT_EQ(PanelPicture(panel), before);
}
