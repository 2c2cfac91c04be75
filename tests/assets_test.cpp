// The pictures and the instructions the game ships beside its executable.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/Files.h"
#include "platform/Pixmap.h"
#include "tests/TestFiles.h"
#include "ui/TWindowMgr.h"

TEST(ShippedPictures, EveryRoomsPictureDecodesAtTwiceThePanelSize) {
  for (const char* name : {"bedroom1.jpg", "pantry.jpg", "library.jpg", "kitchen.jpg", "greatroom.jpg",
                           "entryway.jpg", "frontyard.jpg", "thornwall-bluff-2.jpg", "castle.jpg"}) {
    // Relative path, so the test has to run from the directory that holds data.
    const std::string path = std::string("data/media/img/") + name;
    TPixmap picture = ReadJpegPixmap(path);
    // Fatal, because the checks below dereference the picture.
    ASSERT_TRUE(picture) << path;
    // Twice the 384 x 264 that CoverOf scales to: 768 x 528.
    EXPECT_EQ(picture->width, 768) << path;
    EXPECT_EQ(picture->height, 528) << path;
    EXPECT_EQ(picture->components, 3) << path;
    EXPECT_LT(ReadFile(path).size(), 200u * 1024) << path;
  }
}

TEST(ShippedInstructions, AreAPdfWhoseTextHoldsItsHeadings) {
  ASSERT_EQ(PathKind(InstructionsDocument), 1);
  EXPECT_TRUE(ReadFile(InstructionsDocument).starts_with("%PDF-"));
  // The "-" sends the extracted text to standard output, and 2>&1 adds the tool's own errors to
  // it, so a failed run shows up in the messages below. The deleter is pclose, which also waits
  // for the child.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("pdftotext OrvakBluffs_Readme.pdf - 2>&1", "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string text;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, got);
  // Each heading is checked without stopping, so one run reports all that are absent.
  for (const char* heading : {"Orvak: Ascent at the Thornwall Bluffs", "How to play", "The buttons",
                              "The end of the story", "A hint", "Credits"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading << " in:\n" << text;
}
