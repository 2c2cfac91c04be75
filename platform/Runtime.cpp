#include "platform/Runtime.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

namespace {

// Started with a standard stream closed, the next descriptor opened (the X
// connection) would take its number, and the console lines or a library's
// warnings would be written into the connection.
void OpenClosedStandardStreams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    const int quiet = open("/dev/null", O_RDWR);
    if (quiet > stream) {
      dup2(quiet, stream);
      close(quiet);
    }
  }
}

}  // namespace

int RunProgram(void (*entry)()) {
  OpenClosedStandardStreams();
  std::signal(SIGPIPE, SIG_IGN);
  // /proc/self/exe names the executable itself, with every link resolved, so
  // the pictures beside it are found however the game was started.
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(executable.parent_path(), error);
  entry();
  return 0;
}
