// GUI gadgets: the game's window, text areas, picture panels and buttons.
//
// A gadget is an opaque handle compared by identity: a pressed button emits a
// GadgetAction whose source is the very handle its creation gave. Positions
// and sizes are pixels in the parent's client area. No operation here
// delivers events, so the game may call any of them while it handles one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Pixmap.h"

class Gadget : public Object {
 public:
  ~Gadget() override;
  struct Widgets;  // the toolkit's side, known only to the platform
  std::unique_ptr<Widgets> widgets;
};
using TGadget = std::shared_ptr<Gadget>;

class GuiFont : public Object {
 public:
  GuiFont(int face, int size) : face(face), size(size) {}
  const int face;  // the toolkit's font index
  const int size;  // whole pixels
};
using TGuiFont = std::shared_ptr<GuiFont>;

// Style flags.
constexpr int WindowTitleBar = 1;    // a title bar and no other window feature
constexpr int TextAreaWrap = 1;      // lines wrap at the area's width
constexpr int TextAreaReadOnly = 2;  // the player cannot type into it
constexpr int ButtonPush = 8;        // a push button
constexpr int PixmapCover = 4;       // ChangeGadgetPixmap: scale to cover, centre, clip

// A window whose client area is exactly width x height, shown at once. Asking
// to close it emits WindowClose; a key press never does.
TGadget NewWindowGadget(const std::string& title, int x, int y, int width, int height,
                        const TGadget& parent, int style);
TGadget NewTextAreaGadget(int x, int y, int width, int height, const TGadget& parent, int style);
// A one-line input field.
TGadget NewTextFieldGadget(int x, int y, int width, int height, const TGadget& parent, int style);
// A box without frame; style and title are kept for the toolkit's look only.
TGadget NewPanelGadget(int x, int y, int width, int height, const TGadget& parent, int style,
                       const std::string& title);
TGadget NewButtonGadget(const std::string& caption, int x, int y, int width, int height,
                        const TGadget& parent, int style);

// The family at the size rounded to the nearest whole number; a family the
// desktop lacks gives the toolkit's default family. Never none.
TGuiFont LoadGadgetFont(const std::string& family, double size, bool bold, bool italic,
                        bool underline, bool strikeout);
void ChangeGadgetFont(const TGadget& gadget, const TGuiFont& font);

int32_t QueryClientWidth(const TGadget& window);
int32_t QueryClientHeight(const TGadget& window);
int32_t QueryGadgetWidth(const TGadget& gadget);

// The window gets the keyboard focus, held by none of its gadgets: keys then
// reach no gadget, and Tab moves nowhere until the game gives it to one.
void FocusWindow(const TGadget& window);
// The gadget holds its window's keyboard focus: a key goes to it first, and
// Tab and Shift+Tab move on from it through the window's gadgets in the
// order they were made, from the last round to the first. A gadget that
// takes no keys (a panel) leaves the focus where it was.
void FocusGadget(const TGadget& gadget);
// The window has the keyboard focus but none of its gadgets holds it: since
// FocusWindow, or since the gadget that held it was destroyed.
bool WindowFocusUnheld(const TGadget& window);

// Replaces the whole text (a text area's contents, a button's caption, a
// window's title).
void ChangeGadgetText(const TGadget& gadget, const std::string& text);

// Adds text at the end of a text area, moves its insertion point there and
// scrolls so that the end is in view, wrapped lines and earlier scrolling
// notwithstanding. The area is laid out for it once the event being handled
// is over (or before the next draw or read-back), however many appends it made.
void AppendAreaText(const TGadget& area, const std::string& text);

// The gadget leaves its window at once and emits nothing more; the toolkit's
// widget is deleted only once the event being handled is over, so a button may
// be destroyed from inside its own press. When it held the keyboard focus, the
// focus stays with its window, held by no gadget (WindowFocusUnheld).
void DestroyGadget(const TGadget& gadget);

// The panel shows its own copy of the picture, laid out by flags
// (PixmapCover); the caller may let go of the pixmap at once. Gives 1 when
// the panel shows it, 0 when the copy can't be made (memory for it ran out)
// or there is no panel or picture; the panel then shows what it showed.
uint8_t ChangeGadgetPixmap(const TGadget& panel, const TPixmap& pixmap, int flags);
