// What tests and benchmarks read back from the toolkit, and how they act as a
// player would. The game itself never calls these.
#pragma once

#include <string>
#include <vector>

#include "platform/Gadgets.h"

struct GadgetBox {
  int x;
  int y;
  int width;
  int height;
  bool operator==(const GadgetBox&) const = default;
};

// Where the gadget stands in its parent's client area (a window: its client size).
GadgetBox GadgetGeometry(const TGadget& gadget);
std::string GadgetCaption(const TGadget& gadget);
// Still in its window and shown.
bool GadgetShown(const TGadget& gadget);

// The buttons a player can see in the window, top to bottom.
struct ShownButton {
  std::string caption;
  GadgetBox box;
};
std::vector<ShownButton> ShownButtons(const TGadget& window);

std::string TextAreaContents(const TGadget& area);
bool TextAreaIsReadOnly(const TGadget& area);
bool TextAreaWraps(const TGadget& area);
int TextAreaInsertPosition(const TGadget& area);
// The last character of the text is on screen.
bool TextAreaEndInView(const TGadget& area);
void ScrollTextAreaToTop(const TGadget& area);
TGuiFont TextAreaFont(const TGadget& area);
std::string FontFamily(const TGuiFont& font);

// The panel-sized picture the panel draws, or none before the first.
TPixmap PanelPicture(const TGadget& panel);

// The whole window drawn as it stands now, into an offscreen RGB picture of
// its client size: what the screen would show, whatever covers the window.
TPixmap WindowPixels(const TGadget& window);

// Runs the button's own callback, as a click on it does.
void PressGadget(const TGadget& button);
// Asks the window to close as the window manager does.
void RequestWindowClose(const TGadget& window);
// Hands the window a key press, as typing into it does, with the toolkit's
// modifier state (Shift: FL_SHIFT).
void SendKeyToWindow(const TGadget& window, int key, int modifiers = 0);
// The gadget holds the keyboard focus.
bool GadgetHasFocus(const TGadget& gadget);

// Lets the toolkit draw, run deferred deletions and take pending X events,
// without waiting.
void FlushToolkit();
std::size_t QueuedEventCount();
