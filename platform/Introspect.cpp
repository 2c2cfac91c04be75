/*
 * Reads live FLTK widgets back through their gadget handles and drives them with presses, keys and
 * close requests. A function given a gadget first resolves it to its widget; with none it answers
 * an empty value ({}, "", false, -1 or null) or does nothing. Text area functions resolve through
 * AreaOf, which lands pending appends first, and the key, close and flush functions land them as
 * well.
 */
#include "platform/Introspect.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Window.H>
#include <algorithm>
#include <cstring>

#include "platform/GadgetWidgets.h"

namespace {

Fl_Widget* WidgetOf(const TGadget& gadget) {
  Gadget::Widgets* widgets = WidgetsOf(gadget);
  return widgets ? widgets->widget : nullptr;
}

// Every read-back of a text area sees what was appended to it.
Fl_Text_Display* AreaOf(const TGadget& gadget) {
  LandAppendedText();
  Gadget::Widgets* widgets = WidgetsOf(gadget);
  return widgets && widgets->widget ? widgets->textArea() : nullptr;
}

}  // namespace

GadgetBox GadgetGeometry(const TGadget& gadget) {
  Fl_Widget* widget = WidgetOf(gadget);
  if (!widget) return {};
  // FLTK keeps a top-level window's x and y as its place on the desktop, so zeros are given
  // instead.
  if (widget->as_window() && !widget->parent()) return {0, 0, widget->w(), widget->h()};
  return {widget->x(), widget->y(), widget->w(), widget->h()};
}

std::string GadgetCaption(const TGadget& gadget) {
  Fl_Widget* widget = WidgetOf(gadget);
  return widget && widget->label() ? widget->label() : "";
}

bool GadgetShown(const TGadget& gadget) {
  Fl_Widget* widget = WidgetOf(gadget);
  // visible_r also checks the ancestors: a gadget in a hidden window is not shown.
  return widget && widget->visible_r();
}

std::vector<ShownButton> ShownButtons(const TGadget& window) {
  std::vector<ShownButton> buttons;
  Fl_Widget* widget = WidgetOf(window);
  Fl_Group* group = widget ? widget->as_group() : nullptr;
  if (!group) return buttons;
  // Only direct children are looked at, so a button inside a panel is not listed.
  for (int i = 0; i < group->children(); ++i) {
    Fl_Widget* child = group->child(i);
    if (!child->visible() || !dynamic_cast<Fl_Button*>(child)) continue;
    buttons.push_back({child->label() ? child->label() : "", {child->x(), child->y(), child->w(), child->h()}});
  }
  // Buttons at (50,10), (5,10) and (0,40) come out as (5,10), (50,10), (0,40); ones at the same
  // place keep their child order.
  std::stable_sort(buttons.begin(), buttons.end(), [](const ShownButton& a, const ShownButton& b) {
    return a.box.y != b.box.y ? a.box.y < b.box.y : a.box.x < b.box.x;
  });
  return buttons;
}

std::string TextAreaContents(const TGadget& area) {
  Fl_Text_Display* display = AreaOf(area);
  if (!display) return "";
  // The buffer hands out a malloc'd copy that the caller must free.
  char* text = display->buffer()->text();
  std::string contents = text;
  free(text);
  return contents;
}

bool TextAreaIsReadOnly(const TGadget& area) {
  Fl_Text_Display* display = AreaOf(area);
  // Fl_Text_Editor derives from Fl_Text_Display, so a failed cast means a display that takes no
  // typing.
  return display && !dynamic_cast<Fl_Text_Editor*>(display);
}

bool TextAreaWraps(const TGadget& area) {
  Fl_Text_Display* display = AreaOf(area);
  // A wrapping display counts a long line as several rows.
  if (!display) return false;
  const int length = display->buffer()->length();
  // The buffer counts newlines only. One long line filling three rows gives more display lines
  // than the buffer's 0, hence true; text too short to wrap gives false even in a wrapping area.
  return display->count_lines(0, length, true) > display->buffer()->count_lines(0, length);
}

int TextAreaInsertPosition(const TGadget& area) {
  Fl_Text_Display* display = AreaOf(area);
  return display ? display->insert_position() : -1;
}

bool TextAreaEndInView(const TGadget& area) {
  Fl_Text_Display* display = AreaOf(area);
  if (!display) return false;
  int x = 0;
  int y = 0;
  // Returns 0 when the position is outside the displayed lines; the coordinates themselves are not
  // used.
  return display->position_to_xy(display->buffer()->length(), &x, &y) != 0;
}

void ScrollTextAreaToTop(const TGadget& area) {
  if (Fl_Text_Display* display = AreaOf(area)) display->scroll(1, 0);
}

TGuiFont TextAreaFont(const TGadget& area) {
  Fl_Text_Display* display = AreaOf(area);
  // A new handle each time, so compare face and size, not pointers.
  return display ? std::make_shared<GuiFont>(display->textfont(), display->textsize()) : nullptr;
}

std::string FontFamily(const TGuiFont& font) {
  if (!font) return "";
  const char* name = Fl::get_font(static_cast<Fl_Font>(font->face));
  // The toolkit's name starts with a style letter.
  return name && *name ? name + 1 : "";
}

TPixmap PanelPicture(const TGadget& panel) {
  Gadget::Widgets* widgets = WidgetsOf(panel);
  return widgets && widgets->widget ? PanelShown(widgets->panel()) : nullptr;
}

TPixmap WindowPixels(const TGadget& window) {
  Fl_Widget* widget = WidgetOf(window);
  Fl_Window* shown = widget ? widget->as_window() : nullptr;
  if (!shown) return nullptr;
  std::unique_ptr<Fl_RGB_Image> image;
  {
    Fl_Image_Surface surface(shown->w(), shown->h());
    surface.set_current();
    surface.draw(shown);
    image.reset(surface.image());
  }
  // Drawing was redirected to the offscreen surface; without this, later drawing would not reach
  // the screen.
  Fl_Display_Device::display_device()->set_current();
  if (!image || image->d() != 3 || image->w() != shown->w() || image->h() != shown->h()) return nullptr;
  auto pixels = std::make_shared<Picture>(image->w(), image->h(), 3);
  const int rowBytes = image->w() * 3;
  // An ld() of 0 means rows are packed; otherwise it is the bytes from one row to the next.
  // Picture rows have no padding, hence the copy row by row.
  const int stride = image->ld() ? image->ld() : rowBytes;
  const auto* from = static_cast<const uint8_t*>(static_cast<const void*>(image->data()[0]));
  for (int y = 0; y < image->h(); ++y) std::memcpy(pixels->pixels.data() + y * rowBytes, from + y * stride, rowBytes);
  return pixels;
}

void PressGadget(const TGadget& button) {
  if (Fl_Widget* widget = WidgetOf(button)) widget->do_callback();
}

void RequestWindowClose(const TGadget& window) {
  Fl_Widget* widget = WidgetOf(window);
  LandAppendedText();
  if (widget && widget->as_window()) Fl::handle(FL_CLOSE, widget->as_window());
}

void SendKeyToWindow(const TGadget& window, int key, int modifiers) {
  Fl_Widget* widget = WidgetOf(window);
  if (!widget || !widget->as_window()) return;
  LandAppendedText();
  // Static because e_text still points here after the call. With empty text, a printable key
  // inserts no character.
  static char none[] = "";
  Fl::e_keysym = key;
  Fl::e_original_keysym = key;
  Fl::e_text = none;
  Fl::e_length = 0;
  Fl::e_state = modifiers;
  Fl::handle(FL_KEYBOARD, widget->as_window());
}

bool GadgetHasFocus(const TGadget& gadget) {
  Fl_Widget* widget = WidgetOf(gadget);
  return widget && Fl::focus() == widget;
}

void FlushToolkit() {
  LandAppendedText();
  // Callbacks run by check may change widgets, so flush follows to draw the result.
  Fl::check();
  Fl::flush();
}
