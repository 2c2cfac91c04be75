#include "platform/Gadgets.h"

#include <fontconfig/fontconfig.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/fl_draw.H>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/Events.h"
#include "platform/GadgetWidgets.h"

class PicturePanel : public Fl_Box {
 public:
  PicturePanel(int x, int y, int w, int h) : Fl_Box(x, y, w, h) { box(FL_NO_BOX); }

  // Gives false, and goes on showing what it showed, when its copy of the
  // picture can't be made: memory for it ran out.
  bool Show(const TPixmap& pixmap, int flags) {
    TPixmap shown;
    std::unique_ptr<Fl_RGB_Image> image;
    const bool cover = (flags & PixmapCover) != 0;
    try {
      shown = cover ? ScaleToCover(*pixmap, w(), h()) : std::make_shared<Picture>(*pixmap);
      if (!shown) return false;
      image = std::make_unique<Fl_RGB_Image>(shown->pixels.data(), shown->width, shown->height, shown->components);
    } catch (const std::bad_alloc&) {
      return false;
    }
    left_ = cover ? 0 : (w() - pixmap->width) / 2;
    top_ = cover ? 0 : (h() - pixmap->height) / 2;
    image_ = std::move(image);
    shown_ = std::move(shown);
    redraw();
    return true;
  }

  TPixmap shown() const { return shown_; }

 protected:
  void draw() override {
    fl_push_clip(x(), y(), w(), h());
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    if (image_) image_->draw(x() + left_, y() + top_);
    fl_pop_clip();
  }

 private:
  TPixmap shown_;  // the panel's own copy; image_ draws from its pixels
  std::unique_ptr<Fl_RGB_Image> image_;
  int left_ = 0;
  int top_ = 0;
};

TPixmap PanelShown(PicturePanel* panel) { return panel ? panel->shown() : nullptr; }

namespace {

// Text appended to an area waits here until something can see it. Laying the
// area out is what an append costs (the toolkit does it as the buffer changes
// and again to scroll), and a press appends several times; what waits lands
// as one insert and one layout before the next draw, the next event, the end
// of the event being handled, and any read-back.
class PendingAppends {
 public:
  explicit PendingAppends(Fl_Text_Display* display) : display_(display) {}
  PendingAppends(const PendingAppends&) = delete;
  PendingAppends& operator=(const PendingAppends&) = delete;
  virtual ~PendingAppends() { std::erase(Waiting(), this); }

  void Add(const std::string& text) {
    if (std::ranges::find(Waiting(), this) == Waiting().end()) Waiting().push_back(this);
    text_ += text;
  }

  void Land() {
    if (std::erase(Waiting(), this) == 0) return;
    Fl_Text_Buffer* buffer = display_->buffer();
    // An empty append still scrolls to the end.
    if (!text_.empty()) {
      inserting_ = true;
      buffer->append(text_.c_str());
      inserting_ = false;
    }
    text_.clear();
    display_->insert_position(buffer->length());
    display_->show_insert_position();
  }

  static void LandAll() {
    while (!Waiting().empty()) Waiting().front()->Land();
  }

 protected:
  bool inserting() const { return inserting_; }

 private:
  static std::vector<PendingAppends*>& Waiting() {
    static std::vector<PendingAppends*> waiting;
    return waiting;
  }

  Fl_Text_Display* display_;
  std::string text_;
  bool inserting_ = false;
};

// A text area owns its buffer and lets go of it before deleting it.
template <class Display>
class OwningTextArea : public Display, public PendingAppends {
 public:
  // The story only grows at its end. The buffer's default gap of 1 KB would
  // have it copy the whole text at nearly every append; a wide gap makes that
  // rare.
  static constexpr int AppendGap = 256 * 1024;

  OwningTextArea(int x, int y, int w, int h) : Display(x, y, w, h), PendingAppends(this) {
    this->buffer(new Fl_Text_Buffer(0, AppendGap));
  }
  ~OwningTextArea() override {
    Fl_Text_Buffer* owned = this->buffer();
    this->buffer(static_cast<Fl_Text_Buffer*>(nullptr));
    delete owned;
  }

  // The buffer asks for a layout as waiting text goes in; the scroll to the
  // end right after lays the area out again from the same top line (the text
  // only grew below it), so the first is skipped.
  void resize(int x, int y, int w, int h) override {
    const bool moved = x != this->x() || y != this->y() || w != this->w() || h != this->h();
    if (moved || !inserting()) Display::resize(x, y, w, h);
  }

 protected:
  void draw() override {
    Land();
    Display::draw();
  }
};

PendingAppends* PendingOf(Fl_Text_Display* display) { return dynamic_cast<PendingAppends*>(display); }

void IgnorePress(Fl_Widget*, void*) {}

void OnWindowCallback(Fl_Widget*, void* data) {
  // The toolkit also runs a window's callback for Escape; only a request from
  // the window manager is a close.
  if (Fl::event() != FL_CLOSE) return;
  auto* widgets = static_cast<Gadget::Widgets*>(data);
  if (auto self = widgets->self.lock()) EmitEvent(WindowClose, self);
}

void OnButtonCallback(Fl_Widget*, void* data) {
  auto* widgets = static_cast<Gadget::Widgets*>(data);
  if (auto self = widgets->self.lock()) EmitEvent(GadgetAction, self);
}

TGadget Wrap(Fl_Widget* widget, Gadget::Widgets::Kind kind, const TGadget& parent) {
  auto gadget = std::make_shared<Gadget>();
  gadget->widgets = std::make_unique<Gadget::Widgets>();
  gadget->widgets->kind = kind;
  gadget->widgets->widget = widget;
  gadget->widgets->self = gadget;
  if (Gadget::Widgets* owner = WidgetsOf(parent)) {
    if (Fl_Group* group = owner->widget ? owner->widget->as_group() : nullptr) {
      group->add(widget);
      widget->redraw();
    }
  }
  return gadget;
}

// Widgets are added to their parent explicitly, never to whatever group
// happens to be open.
template <class Widget, class... Args>
Widget* Make(Args... args) {
  Fl_Group::current(nullptr);
  return new Widget(args...);
}

}  // namespace

Gadget::~Gadget() {
  if (widgets && widgets->widget) widgets->widget->callback(IgnorePress, nullptr);
}

Gadget::Widgets* WidgetsOf(const TGadget& gadget) { return gadget ? gadget->widgets.get() : nullptr; }

Fl_Text_Display* Gadget::Widgets::textArea() const {
  return kind == Kind::TextArea ? static_cast<Fl_Text_Display*>(widget) : nullptr;
}

PicturePanel* Gadget::Widgets::panel() const {
  return kind == Kind::Panel ? static_cast<PicturePanel*>(widget) : nullptr;
}

TGadget NewWindowGadget(const std::string& title, int x, int y, int width, int height,
                        const TGadget& parent, int /*style: a title bar is all a window has*/) {
  auto* window = Make<Fl_Double_Window>(x, y, width, height);
  window->copy_label(title.c_str());
  window->end();
  TGadget gadget = Wrap(window, Gadget::Widgets::Kind::Window, parent);
  window->callback(OnWindowCallback, gadget->widgets.get());
  window->show();
  return gadget;
}

TGadget NewTextAreaGadget(int x, int y, int width, int height, const TGadget& parent, int style) {
  Fl_Text_Display* area;
  if ((style & TextAreaReadOnly) != 0)
    area = Make<OwningTextArea<Fl_Text_Display>>(x, y, width, height);
  else
    area = Make<OwningTextArea<Fl_Text_Editor>>(x, y, width, height);
  if ((style & TextAreaWrap) != 0) {
    // Wrapped at the width the text gets beside the scroll bar. Wrapping "at
    // the bounds" would wrap the same, but the toolkit then counts every line
    // of the whole text at each append, so a long story would slow every press.
    const int margins = Fl::box_dw(area->box()) + 2 * 3;
    const int scrollbar = area->scrollbar_width() > 0 ? area->scrollbar_width() : Fl::scrollbar_size();
    // One pixel less, or a horizontal scroll bar appears.
    area->wrap_mode(Fl_Text_Display::WRAP_AT_PIXEL, width - margins - scrollbar - 1);
  }
  return Wrap(area, Gadget::Widgets::Kind::TextArea, parent);
}

TGadget NewTextFieldGadget(int x, int y, int width, int height, const TGadget& parent, int) {
  return Wrap(Make<Fl_Input>(x, y, width, height), Gadget::Widgets::Kind::TextField, parent);
}

TGadget NewPanelGadget(int x, int y, int width, int height, const TGadget& parent, int,
                       const std::string&) {
  return Wrap(Make<PicturePanel>(x, y, width, height), Gadget::Widgets::Kind::Panel, parent);
}

TGadget NewButtonGadget(const std::string& caption, int x, int y, int width, int height,
                        const TGadget& parent, int) {
  auto* button = Make<Fl_Button>(x, y, width, height);
  button->copy_label(caption.c_str());
  TGadget gadget = Wrap(button, Gadget::Widgets::Kind::Button, parent);
  button->callback(OnButtonCallback, gadget->widgets.get());
  return gadget;
}

namespace {

bool DesktopHasFamily(const std::string& family) {
  // Asked of fontconfig directly: the toolkit's own lookup never fails (it
  // substitutes silently), and listing every font through it is slow.
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(pattern);
  return found;
}

Fl_Font FaceFor(const std::string& family, bool bold, bool italic) {
  // The toolkit names a face by a style letter followed by the family.
  const char style = bold && italic ? 'P' : bold ? 'B' : italic ? 'I' : ' ';
  const std::string name = style + family;
  static std::map<std::string, Fl_Font> faces;
  auto found = faces.find(name);
  if (found != faces.end()) return found->second;
  const Fl_Font face = static_cast<Fl_Font>(FL_FREE_FONT + faces.size());
  // The toolkit keeps the pointer, so the name must live as long as the program.
  Fl::set_font(face, (new std::string(name))->c_str());
  faces.emplace(name, face);
  return face;
}

}  // namespace

TGuiFont LoadGadgetFont(const std::string& family, double size, bool bold, bool italic, bool, bool) {
  const int pixels = static_cast<int>(std::lround(size));
  Fl_Font face = FL_HELVETICA;
  if (bold && italic) face = FL_HELVETICA_BOLD_ITALIC;
  else if (bold) face = FL_HELVETICA_BOLD;
  else if (italic) face = FL_HELVETICA_ITALIC;
  if (!family.empty() && DesktopHasFamily(family)) face = FaceFor(family, bold, italic);
  return std::make_shared<GuiFont>(face, pixels);
}

void ChangeGadgetFont(const TGadget& gadget, const TGuiFont& font) {
  Gadget::Widgets* widgets = WidgetsOf(gadget);
  if (!widgets || !widgets->widget || !font) return;
  if (Fl_Text_Display* area = widgets->textArea()) {
    // Text appended before was laid out in the font it had then.
    if (PendingAppends* pending = PendingOf(area)) pending->Land();
    area->textfont(static_cast<Fl_Font>(font->face));
    area->textsize(static_cast<Fl_Fontsize>(font->size));
  } else {
    widgets->widget->labelfont(static_cast<Fl_Font>(font->face));
    widgets->widget->labelsize(static_cast<Fl_Fontsize>(font->size));
  }
  widgets->widget->redraw();
}

int32_t QueryClientWidth(const TGadget& window) {
  Gadget::Widgets* widgets = WidgetsOf(window);
  return widgets && widgets->widget ? widgets->widget->w() : 0;
}

int32_t QueryClientHeight(const TGadget& window) {
  Gadget::Widgets* widgets = WidgetsOf(window);
  return widgets && widgets->widget ? widgets->widget->h() : 0;
}

int32_t QueryGadgetWidth(const TGadget& gadget) { return QueryClientWidth(gadget); }

void FocusWindow(const TGadget& window) {
  Gadget::Widgets* widgets = WidgetsOf(window);
  if (widgets && widgets->widget) Fl::focus(widgets->widget);
}

void FocusGadget(const TGadget& gadget) {
  Gadget::Widgets* widgets = WidgetsOf(gadget);
  if (widgets && widgets->widget) widgets->widget->take_focus();
}

bool WindowFocusUnheld(const TGadget& window) {
  Gadget::Widgets* widgets = WidgetsOf(window);
  return widgets && widgets->widget && Fl::focus() == widgets->widget;
}

void ChangeGadgetText(const TGadget& gadget, const std::string& text) {
  Gadget::Widgets* widgets = WidgetsOf(gadget);
  if (!widgets || !widgets->widget) return;
  if (Fl_Text_Display* area = widgets->textArea()) {
    // Landed first, so that the area scrolls as if each append had been done at once.
    if (PendingAppends* pending = PendingOf(area)) pending->Land();
    area->buffer()->text(text.c_str());
  } else if (widgets->kind == Gadget::Widgets::Kind::TextField) {
    static_cast<Fl_Input*>(widgets->widget)->value(text.c_str());
  } else {
    widgets->widget->copy_label(text.c_str());
    widgets->widget->redraw();
  }
}

void AppendAreaText(const TGadget& area, const std::string& text) {
  Gadget::Widgets* widgets = WidgetsOf(area);
  Fl_Text_Display* display = widgets ? widgets->textArea() : nullptr;
  if (PendingAppends* pending = display ? PendingOf(display) : nullptr) pending->Add(text);
}

void LandAppendedText() { PendingAppends::LandAll(); }

void DestroyGadget(const TGadget& gadget) {
  Gadget::Widgets* widgets = WidgetsOf(gadget);
  if (!widgets || !widgets->widget) return;
  Fl_Widget* widget = widgets->widget;
  widgets->widget = nullptr;
  widget->callback(IgnorePress, nullptr);
  // Left to itself, the toolkit would hand the focus to the gadget that held
  // it before, or to the window's first that takes it: a key meant for this
  // one would then fire a gadget the player never chose.
  if (widget->contains(Fl::focus())) Fl::focus(widget->top_window());
  widget->hide();
  if (Fl_Group* parent = widget->parent()) parent->remove(widget);
  // Deleted by the toolkit once the event being handled is over.
  Fl::delete_widget(widget);
}

uint8_t ChangeGadgetPixmap(const TGadget& panel, const TPixmap& pixmap, int flags) {
  Gadget::Widgets* widgets = WidgetsOf(panel);
  PicturePanel* target = widgets && widgets->widget ? widgets->panel() : nullptr;
  return target && pixmap && target->Show(pixmap, flags) ? 1 : 0;
}
