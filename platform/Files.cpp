/*
 * Classifies paths through stat and writes console lines.
 */
#include "platform/Files.h"

#include <sys/stat.h>

#include <cstdio>

int32_t PathKind(const std::string& path) {
  struct stat info {};
  // Denied access on the way also gives 0.
  if (stat(path.c_str(), &info) != 0) return 0;
  if (S_ISREG(info.st_mode)) return 1;
  if (S_ISDIR(info.st_mode)) return 2;
  return 0;
}

void PrintLine(const std::string& text) {
  // Written by length, so embedded zero bytes survive.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputs("\r\n", stdout);
  std::fflush(stdout);
}
