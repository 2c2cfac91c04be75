// A started game in a real window, and the ways a test looks at it and acts
// in it as a player does. ctest runs every test in a process of its own, so
// each test starts from a fresh game.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Introspect.h"
#include "platform/Pixmap.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The story pane's whole text, and what was appended since a mark.
  static std::string Story();
  static std::size_t Mark() { return Story().size(); }
  static std::string StorySince(std::size_t mark) { return Story().substr(mark); }

  // The action buttons a player sees, top to bottom (the two fixed buttons left out).
  static std::vector<ShownButton> Column();
  static std::vector<std::string> Captions();
  // Row of an action button from where it stands: 0 at y 304, 30 pixels a row.
  static int RowOf(const ShownButton& button) { return (button.box.y - 304) / 30; }

  // Presses the action button with this caption (the topmost if several),
  // through its own callback and the whole event path; fails the test when
  // there is none.
  static void Press(const std::string& caption);
  static void PressGadget(const TGadget& gadget);
  // Presses the action button standing in this row.
  static void PressRow(int row);

  // Whether the panel shows the picture at this path, scaled to cover it.
  static bool PanelShows(const std::string& path);
};

// The picture the panel shows for a file, or none when it cannot be decoded.
TPixmap CoverOf(const std::string& path);
