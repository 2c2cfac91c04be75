// The file query, console lines and the process end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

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

namespace {

// Standard output on the write end of a console whose other end the test
// reads, for the length of one call; the test's own output stays where it was.
void WithStandardOutputOn(int console, const std::function<void()>& call) {
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  dup2(console, STDOUT_FILENO);
  call();
  dup2(saved, STDOUT_FILENO);
  close(saved);
}

// What the console's reading end holds now, waiting up to a second for it.
std::string Drain(int reader) {
  std::string got;
  char buffer[4096];
  pollfd in{reader, POLLIN, 0};
  while (poll(&in, 1, got.empty() ? 1000 : 50) == 1 && (in.revents & POLLIN) != 0) {
    const ssize_t n = read(reader, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

struct Console {
  int reader = -1;
  int writer = -1;
  std::function<void()> pause;   // after this, a write would block
  std::function<void()> resume;  // and after this, it is taken again
};

// A pipe that nobody reads, filled to the brim through a non-blocking
// description of its own, so that the one standard output gets stays blocking.
Console FullPipe() {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  Console console{ends[0], ends[1], nullptr, nullptr};
  const std::string same = "/proc/self/fd/" + std::to_string(ends[1]);
  console.pause = [same] {
    const int filler = open(same.c_str(), O_WRONLY | O_NONBLOCK);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {}
    while (write(filler, "x", 1) > 0) {}
    close(filler);
  };
  console.resume = [reader = ends[0]] {
    char buffer[4096];
    while (read(reader, buffer, sizeof buffer) > 0) {}
  };
  return console;
}

// A terminal whose output is stopped, as Ctrl-S stops it.
Console PausedTerminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::abort();
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  termios raw{};
  tcgetattr(terminal, &raw);
  cfmakeraw(&raw);
  tcsetattr(terminal, TCSANOW, &raw);
  return {master, terminal, [terminal] { tcflow(terminal, TCOOFF); }, [terminal] { tcflow(terminal, TCOON); }};
}

}  // namespace

TEST(PrintLine, DropsALineTheConsoleCannotTakeAtOnceAndGoesOnWhole) {
  const struct {
    const char* name;
    Console (*make)();
  } cases[] = {{"full pipe", FullPipe}, {"paused terminal", PausedTerminal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Console console = c.make();
    ASSERT_GE(console.writer, 0);
    WithStandardOutputOn(console.writer, [] { PrintLine("Unable to load image."); });
    EXPECT_EQ(Drain(console.reader), "Unable to load image.\r\n");
    console.pause();
    // A line that waited would end the test here.
    alarm(10);
    WithStandardOutputOn(console.writer, [] { PrintLine("dropped"); });
    alarm(0);
    console.resume();
    WithStandardOutputOn(console.writer, [] { PrintLine("File doesn't exist "); });
    EXPECT_EQ(Drain(console.reader), "File doesn't exist \r\n");
    close(console.reader);
    close(console.writer);
  }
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
