// A stand-in for the desktop's opener. Into the folder that OPENER_RECORD
// names it writes how many arguments it was handed ("count"), what it
// inherited ("inherited": its open descriptors, then the SigBlk and SigIgn
// lines of /proc/self/status) and its first argument ("argument", last, so
// that the other two are there once it is); then it sleeps OPENER_SLEEP
// seconds. Compiled rather than a script, since a shell holds its script open
// on a descriptor of its own.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

// Written aside and renamed, so that a reader never sees half a file.
void Record(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string aside = folder + "/" + name + ".tmp";
  std::ofstream(aside, std::ios::binary) << text;
  std::rename(aside.c_str(), (folder + "/" + name).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const char* folder = std::getenv("OPENER_RECORD");
  if (!folder) return 2;
  // Listed before this program opens anything of its own but the listing.
  std::set<int> open;
  if (DIR* listing = opendir("/proc/self/fd")) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (name != "." && name != ".." && std::stoi(name) != dirfd(listing)) open.insert(std::stoi(name));
    }
    closedir(listing);
  }
  std::string inherited = "descriptors:";
  for (int descriptor : open) inherited += " " + std::to_string(descriptor);
  inherited += "\n";
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigIgn:") || line.starts_with("SigBlk:")) inherited += line + "\n";
  Record(folder, "count", std::to_string(argc - 1));
  Record(folder, "inherited", inherited);
  Record(folder, "argument", argc > 1 ? argv[1] : "");
  if (const char* seconds = std::getenv("OPENER_SLEEP")) sleep(std::atoi(seconds));
  return 0;
}
