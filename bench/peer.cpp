// The peer a press of the game is measured against: the same window and the
// same walk written plainly with the toolkit, as a competent FLTK programmer
// would write it. The 800 x 600 window holds a story pane wrapping at its
// bounds, the picture panel and the column of buttons where the game has
// them. A press appends the press's text and scrolls to it, loads the new
// room's JPEG and scales it to cover the panel by the toolkit's bilinear copy,
// then deletes the action buttons and makes the next ones. None of the game's
// code is linked: its texts come from a script the game wrote (bench_game
// script).
//
// Usage: bench_peer SCRIPT X,Y   presses the walk on command (bench/turns.h),
//                               its window at X,Y on the screen
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/turns.h"

namespace {

constexpr const char* Title = "Orvak: Ascent at the Thornwall Bluffs, v1.0";
constexpr int PanelX = 404, PanelY = 4, PanelWidth = 384, PanelHeight = 264;
constexpr int ColumnX = 404, ColumnY = 304, RowPitch = 30, ButtonWidth = 384, ButtonHeight = 28;
constexpr int FixedY = 544, FixedWidth = 192;

// What the window shows after a press: the picture, the text the press
// appends and the action buttons' captions.
struct Told {
  std::string caption;
  std::string picture;
  std::string text;
  std::vector<std::string> actions;
};

struct Script {
  std::vector<std::string> fixed;
  Told opening;
  std::vector<Told> presses;
  int cycle = 0;

  // Press number n, from 1; past the recorded presses the walk repeats.
  const Told& Press(long n) const {
    const long recorded = static_cast<long>(presses.size());
    if (n <= recorded) return presses[n - 1];
    return presses[recorded - cycle + (n - recorded - 1) % cycle];
  }
};

[[noreturn]] void Malformed(const char* path) {
  std::fprintf(stderr, "%s: not a script of the walk\n", path);
  std::exit(1);
}

Script ReadScript(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::perror(path);
    std::exit(1);
  }
  auto word = [&](const std::string& expected) {
    std::string line;
    if (!std::getline(in, line) || line.rfind(expected, 0) != 0) Malformed(path);
    return line.substr(expected.size());
  };
  auto lines = [&](const std::string& count) {
    std::vector<std::string> captions(std::stoul(word(count)));
    for (std::string& caption : captions)
      if (!std::getline(in, caption)) Malformed(path);
    return captions;
  };
  auto state = [&](Told& told) {
    told.picture = word("picture ");
    told.text.resize(std::stoul(word("text ")));
    if (!in.read(told.text.data(), static_cast<std::streamsize>(told.text.size()))) Malformed(path);
    told.actions = lines("buttons ");
  };
  Script script;
  script.fixed = lines("fixed ");
  word("opening");
  state(script.opening);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("cycle ", 0) == 0) {
      script.cycle = std::stoi(line.substr(6));
      break;
    }
    if (line.rfind("press ", 0) != 0) Malformed(path);
    Told told;
    told.caption = line.substr(6);
    state(told);
    script.presses.push_back(std::move(told));
  }
  if (script.fixed.size() != 2 || script.cycle <= 0 || script.cycle > static_cast<int>(script.presses.size()))
    Malformed(path);
  return script;
}

// Shows its picture centred and crops what overflows: a box alone would not
// clip an image larger than itself.
class PicturePanel : public Fl_Box {
 public:
  PicturePanel() : Fl_Box(PanelX, PanelY, PanelWidth, PanelHeight) { box(FL_NO_BOX); }

  bool Load(const std::string& path) {
    Fl_JPEG_Image picture(path.c_str());
    if (picture.fail() || picture.w() <= 0 || picture.h() <= 0) return false;
    const double factor = std::max(static_cast<double>(w()) / picture.w(), static_cast<double>(h()) / picture.h());
    shown_.reset(picture.copy(static_cast<int>(picture.w() * factor), static_cast<int>(picture.h() * factor)));
    redraw();
    return true;
  }

 protected:
  void draw() override {
    if (!shown_) return;
    fl_push_clip(x(), y(), w(), h());
    shown_->draw(x() + (w() - shown_->w()) / 2, y() + (h() - shown_->h()) / 2);
    fl_pop_clip();
  }

 private:
  std::unique_ptr<Fl_Image> shown_;
};

class Peer {
 public:
  Peer(const Script& script, turns::Place place)
      : script_(script), window_(place.x, place.y, 800, 600, Title), story_(4, 4, 396, 596) {
    story_.buffer(&buffer_);
    story_.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    story_.textfont(FL_HELVETICA);
    story_.textsize(12);
    new Fl_Button(ColumnX, FixedY, FixedWidth, ButtonHeight, script_.fixed[0].c_str());
    new Fl_Button(ColumnX + FixedWidth, FixedY, FixedWidth, ButtonHeight, script_.fixed[1].c_str());
    window_.end();
    window_.show();
    Tell(script_.opening);
  }

  ~Peer() { story_.buffer(static_cast<Fl_Text_Buffer*>(nullptr)); }

  Fl_Window* window() { return &window_; }

  // The opening's long paragraphs take more rows than lines once wrapped.
  bool Wraps() const {
    return story_.count_lines(0, buffer_.length(), true) > buffer_.count_lines(0, buffer_.length());
  }

  // Presses the button of the walk's next press, through its own callback.
  double TimedPress() {
    const std::string& caption = script_.Press(pressesTold_ + 1).caption;
    Fl_Button* button = nullptr;
    for (Fl_Button* action : actions_)
      if (caption == action->label()) button = action;
    if (!button) {
      std::fprintf(stderr, "no action button \"%s\"\n", caption.c_str());
      std::exit(1);
    }
    const turns::Clock::time_point start = turns::Clock::now();
    button->do_callback();
    turns::Settle();
    return turns::MillisecondsBetween(start, turns::Clock::now());
  }

  std::string Buttons() {
    std::vector<Fl_Widget*> shown;
    for (int i = 0; i < window_.children(); ++i) {
      Fl_Widget* child = window_.child(i);
      if (child->visible() && dynamic_cast<Fl_Button*>(child)) shown.push_back(child);
    }
    std::stable_sort(shown.begin(), shown.end(), [](Fl_Widget* a, Fl_Widget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    std::string line;
    for (Fl_Widget* button : shown)
      turns::AddButton(line, button->label(), button->x(), button->y(), button->w(), button->h());
    return line;
  }

  std::string Story() {
    char* text = buffer_.text();
    std::string story = text;
    free(text);
    return story;
  }

 private:
  static void OnPress(Fl_Widget*, void* data) {
    auto* peer = static_cast<Peer*>(data);
    peer->Tell(peer->script_.Press(++peer->pressesTold_));
  }

  void Tell(const Told& told) {
    buffer_.append(told.text.c_str());
    story_.insert_position(buffer_.length());
    story_.show_insert_position();
    if (!panel_.Load(told.picture)) {
      std::fprintf(stderr, "cannot read %s\n", told.picture.c_str());
      std::exit(1);
    }
    // The pressed button is among them, and its callback is still running.
    for (Fl_Button* action : actions_) Fl::delete_widget(action);
    actions_.clear();
    window_.begin();
    for (const std::string& caption : told.actions) {
      auto* button = new Fl_Button(ColumnX, ColumnY + RowPitch * static_cast<int>(actions_.size()), ButtonWidth,
                                   ButtonHeight);
      button->copy_label(caption.c_str());
      button->callback(OnPress, this);
      button->redraw();
      actions_.push_back(button);
    }
    window_.end();
  }

  const Script& script_;
  Fl_Double_Window window_;
  Fl_Text_Buffer buffer_;
  Fl_Text_Display story_;
  PicturePanel panel_;
  std::vector<Fl_Button*> actions_;
  long pressesTold_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<turns::Place> place = argc == 3 ? turns::ParsePlace(argv[2]) : std::nullopt;
  if (!place) {
    std::fprintf(stderr, "usage: %s SCRIPT X,Y\n", argv[0]);
    return 2;
  }
  const Script script = ReadScript(argv[1]);
  Fl::visual(FL_DOUBLE | FL_RGB);
  Fl::get_system_colors();
  Fl_RGB_Image::RGB_scaling(FL_RGB_SCALING_BILINEAR);
  Peer peer(script, *place);
  turns::AwaitOnScreen(peer.window(), place);
  if (!peer.Wraps()) {
    std::fprintf(stderr, "the peer's story pane does not wrap\n");
    return 1;
  }
  return turns::Serve(peer.window(), [&] { return peer.TimedPress(); }, [&] { return peer.Buttons(); },
                      [&] { return peer.Story(); });
}
