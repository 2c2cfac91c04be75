// Handing addresses and documents to the desktop's opener.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/Url.h"
#include "tests/TestFiles.h"

namespace {

// Runs each test from a scratch directory that holds a document and a folder.
class DocumentAddressTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = ScratchDirectory();
    std::filesystem::current_path(dir);
    WriteFile(dir + "/Manual.pdf", "%PDF");
    std::filesystem::create_directory(dir + "/folder");
  }
  std::string dir;
};

// The recording stand-in opener on PATH as xdg-open.
class OpenerTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = ScratchDirectory();
    std::filesystem::create_directory(dir + "/bin");
    std::filesystem::current_path(dir);
    std::filesystem::create_symlink(OPENER_RECORDER, dir + "/bin/xdg-open");
    setenv("PATH", (dir + "/bin:/usr/bin:/bin").c_str(), 1);
    setenv("OPENER_RECORD", dir.c_str(), 1);
  }

  // What the opener was handed, once it has run.
  std::string Argument() const {
    for (int i = 0; i < 500 && !std::filesystem::exists(dir + "/argument"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(dir + "/argument");
  }
  std::string dir;
};

}  // namespace

TEST_F(DocumentAddressTest, KeepsAddressesAndResolvesDocumentPaths) {
  const struct {
    std::string text;
    std::string address;
  } cases[] = {
      {"https://orvak.example.com/", "https://orvak.example.com/"},
      {"HTTP://Example.com/A", "HTTP://Example.com/A"},
      {"File:/etc/hosts", "File:/etc/hosts"},
      {"Manual.pdf", "file://" + dir + "/Manual.pdf"},
      {"Manual.pdf#page=2", "file://" + dir + "/Manual.pdf#page=2"},
      {"folder", "file://" + dir + "/folder"},
      {dir + "/Manual.pdf", "file://" + dir + "/Manual.pdf"},
      {"Missing.pdf", "http:Missing.pdf"},
      {"Missing.pdf#top", "http:Missing.pdf#top"},
      {"#only", "file://" + dir + "/#only"},
      {"ftp://elsewhere", "http:ftp://elsewhere"},
  };
  for (const auto& c : cases) EXPECT_EQ(DocumentAddress(c.text), c.address) << c.text;
}

TEST_F(DocumentAddressTest, EncodesEveryByteOfTheRunFolderThatAnAddressCouldMisread) {
  // The scratch directory's own name is letters, digits, '-' and '/' only.
  const std::string real = std::filesystem::canonical(dir).string();
  const std::string folder = real + "/run folder #2 100% ?\u00e9";
  std::filesystem::create_directory(folder);
  std::filesystem::current_path(folder);
  WriteFile(folder + "/OrvakBluffs_Readme.pdf", "%PDF");
  EXPECT_EQ(DocumentAddress("OrvakBluffs_Readme.pdf#page=2"),
            "file://" + real + "/run%20folder%20%232%20100%25%20%3F%C3%A9/OrvakBluffs_Readme.pdf#page=2");
}

TEST_F(OpenerTest, HandsTheAddressOnAsOneArgumentUntouchedByAnyShell) {
  const std::string hostile = "a b 'quoted' \"double\" ; $(touch " + dir + "/pwned) `touch " + dir + "/pwned` & |";
  OpenDocumentURL(hostile);
  EXPECT_EQ(Argument(), "http:" + hostile);
  EXPECT_EQ(ReadFile(dir + "/count"), "1");
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned"));
}

TEST_F(OpenerTest, NeitherWaitsForTheOpenerNorLeavesAChildBehind) {
  setenv("OPENER_SLEEP", "30", 1);
  const auto start = std::chrono::steady_clock::now();
  OpenDocumentURL("https://orvak.example.com/");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(Argument(), "https://orvak.example.com/");
  // The opener is still asleep, yet it is not ours to reap.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(OpenerTest, SaysNothingWhenTheDesktopHasNoOpener) {
  setenv("PATH", (dir + "/nowhere").c_str(), 1);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  OpenDocumentURL("Missing.pdf");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(OpenerTest, StartsTheOpenerWithDefaultSignalsAndOnlyItsStandardStreams) {
  // What the game holds for itself: the broken-pipe signal ignored, and, as a
  // library might leave them, a blocked signal and a descriptor that exec keeps.
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  const int extra = open("/dev/null", O_RDONLY);
  ASSERT_GT(extra, STDERR_FILENO);
  OpenDocumentURL("https://orvak.example.com/");
  EXPECT_EQ(Argument(), "https://orvak.example.com/");
  EXPECT_EQ(ReadFile(dir + "/inherited"),
            "descriptors: 0 1 2\nSigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
  close(extra);
  sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
  std::signal(SIGPIPE, SIG_DFL);
}
