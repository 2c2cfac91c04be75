#include "platform/Runtime.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>

int RunProgram(void (*entry)()) {
  std::signal(SIGPIPE, SIG_IGN);
  // /proc/self/exe names the executable itself, with every link resolved, so
  // the pictures beside it are found however the game was started.
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(executable.parent_path(), error);
  entry();
  return 0;
}
