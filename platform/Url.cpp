#include "platform/Url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/Files.h"

namespace {

bool HasScheme(const std::string& text) {
  std::string lower;
  for (char c : text.substr(0, 6)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.starts_with("http:") || lower.starts_with("https:") || lower.starts_with("file:");
}

// The desktop's opener on a plain window manager takes only a "file://"
// address for a file, and a blank, '#', '%' or '?' in a folder's name would
// otherwise end the path or begin a fragment or a query.
std::string FileAddress(const std::string& absolutePath) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char c : absolutePath) {
    const auto byte = static_cast<unsigned char>(c);
    // Spelled out rather than isalnum, which a locale may widen past ASCII.
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved || c == '/') {
      address += c;
    } else {
      address += '%';
      address += Hex[byte >> 4];
      address += Hex[byte & 0xF];
    }
  }
  return address;
}

}  // namespace

std::string DocumentAddress(const std::string& text) {
  if (HasScheme(text)) return text;
  const auto hash = text.find('#');
  const std::string path = text.substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : text.substr(hash);
  std::error_code error;
  const std::string absolute =
      path.starts_with('/') ? path : (std::filesystem::current_path(error) / path).string();
  if (!error && PathKind(absolute) != 0) return FileAddress(absolute) + anchor;
  return "http:" + path + anchor;
}

namespace {

// The opener's path, looked up as execvp would but before the fork, so that
// the child calls nothing between fork and exec that is unsafe there.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string directories = path ? path : "/bin:/usr/bin";
  std::size_t begin = 0;
  while (begin <= directories.size()) {
    std::size_t end = directories.find(':', begin);
    if (end == std::string::npos) end = directories.size();
    const std::string directory = directories.substr(begin, end - begin);
    const std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (PathKind(candidate) == 1 && access(candidate.c_str(), X_OK) == 0) return candidate;
    begin = end + 1;
  }
  return "";
}

// What the game set for itself is not the opener's: the broken-pipe signal
// ignored would pass on to the browser or viewer it starts.
void RestoreDefaultSignals() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

void OpenDocumentURL(const std::string& text) {
  const std::string address = DocumentAddress(text);
  const std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return;
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
  // Fork twice: the short-lived middle child is reaped here at once, and the
  // opener, orphaned, is reaped by init, so the game neither waits on the
  // desktop nor collects zombies.
  const pid_t middle = fork();
  if (middle < 0) return;
  if (middle == 0) {
    if (fork() == 0) {
      setsid();
      RestoreDefaultSignals();
      // The game writes to standard output only about pictures; and none of
      // its own descriptors is the opener's to keep.
      const int quiet = open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      close_range(STDERR_FILENO + 1, ~0U, 0);
      execve(opener.c_str(), argv, environ);
    }
    _exit(0);
  }
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
}
