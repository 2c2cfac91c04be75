#include "platform/Url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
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

void OpenDocumentURL(const std::string& text) {
  const std::string address = DocumentAddress(text);
  // Fork twice: the short-lived middle child is reaped here at once, and the
  // opener, orphaned, is reaped by init, so the game neither waits on the
  // desktop nor collects zombies.
  const pid_t middle = fork();
  if (middle < 0) return;
  if (middle == 0) {
    if (fork() == 0) {
      setsid();
      // The game writes to standard output only about pictures.
      const int quiet = open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
      execvp(argv[0], argv);
    }
    _exit(0);
  }
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
}
