// The file query, console lines and the process end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Events.h"
#include "platform/Files.h"
#include "tests/TestFiles.h"

TEST(PathKind, TellsMissingFilesDirectoriesAndOtherKindsApart) {
  const std::string dir = ScratchDirectory();
  WriteFile(dir + "/plain", "x");
  // A pipe exists yet is neither a plain file nor a directory, so it gives 0 like a missing path.
  // The link below takes the kind of its target, 1.
  mkfifo((dir + "/pipe").c_str(), 0600);
  symlink((dir + "/plain").c_str(), (dir + "/link").c_str());
  const struct {
    std::string path;
    int32_t kind;
  } cases[] = {
      {dir + "/missing", 0}, {dir + "/plain", 1}, {dir, 2}, {dir + "/pipe", 0},
      {"/dev/null", 0},      {dir + "/link", 1},  {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PathKind(c.path), c.kind) << c.path;
}

TEST(PrintLine, WritesTheTextUnchangedWithCarriageReturnAndLineFeed) {
  testing::internal::CaptureStdout();
  PrintLine("Unable to load image.");
  PrintLine("Grüße ");
  PrintLine("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to load image.\r\nGrüße \r\n\r\n");
}

TEST(TerminateProgram, EndsWithStatusZeroAndLosesNoConsoleLine) {
  // A pipe stands for a console that is not a terminal, where output is buffered.
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    PrintLine("before");
    // With no newline and no flush here, this text reaches the pipe only if ending the process
    // writes out the stdio buffer.
    std::fputs("buffered", stdout);
    TerminateProgram();
  }
  // With the parent's write end still open, the read below would wait forever on a child that
  // wrote nothing.
  close(out[1]);
  int status = 0;
  waitpid(child, &status, 0);
  char buffer[64] = {};
  // Reading after the wait works because the 16 bytes expected fit in the pipe, so the child can
  // end before anyone reads.
  const ssize_t got = read(out[0], buffer, sizeof buffer - 1);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::string(buffer, got > 0 ? got : 0), "before\r\nbuffered");
}
