#include "platform/Files.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int32_t PathKind(const std::string& path) {
  struct stat info {};
  // Denied access on the way also gives 0.
  if (stat(path.c_str(), &info) != 0) return 0;
  if (S_ISREG(info.st_mode)) return 1;
  if (S_ISDIR(info.st_mode)) return 2;
  return 0;
}

void PrintLine(const std::string& text) {
  // Written straight to the descriptor, and only while it takes bytes at
  // once: a console that nobody reads, or a paused terminal, would otherwise
  // hold the whole window still. Making the descriptor non-blocking instead
  // would change it for the shell that shares it. A pipe that polls writable
  // takes a line shorter than PIPE_BUF whole.
  const std::string line = text + "\r\n";
  std::size_t written = 0;
  while (written < line.size()) {
    pollfd console{STDOUT_FILENO, POLLOUT, 0};
    const int ready = poll(&console, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready != 1 || (console.revents & POLLOUT) == 0) return;
    const ssize_t wrote = write(STDOUT_FILENO, line.data() + written, line.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    written += static_cast<std::size_t>(wrote);
  }
}
