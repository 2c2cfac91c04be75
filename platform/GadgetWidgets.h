// The toolkit's side of a gadget; seen only inside the platform.
#pragma once

#include <FL/Fl_Widget.H>

#include "platform/Gadgets.h"

class Fl_Text_Display;
class PicturePanel;

struct Gadget::Widgets {
  enum class Kind { Window, TextArea, TextField, Panel, Button };
  Kind kind;
  Fl_Widget* widget = nullptr;  // none once destroyed
  std::weak_ptr<Gadget> self;   // the handle a press emits as its source

  Fl_Text_Display* textArea() const;
  PicturePanel* panel() const;
};

Gadget::Widgets* WidgetsOf(const TGadget& gadget);

// Every text area's appended text in place, scrolled to its end. Called
// wherever the areas can next be seen: before events are taken or drawing
// runs, when an emitted event is over, and before a read-back.
void LandAppendedText();

// A box that draws its own copy of a picture, clipped to itself.
class PicturePanel;
TPixmap PanelShown(PicturePanel* panel);
