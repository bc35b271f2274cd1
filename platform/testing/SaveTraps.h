#pragma once
// What a folder received from someone else may hold at the name a program writes, for the
// tests that every program's outputs refuse it or ask about it naming where the write would
// land, and create or replace nothing unasked.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace platformtest {

struct SaveTrap {
  std::string what;
  std::filesystem::path chosen;   // the name the program is given to write
  std::filesystem::path guarded;  // what must stay as it was (or not be made)
  std::string named;              // what the refusal or the question must name
};

// The traps for an output named `name` in `folder`, with `outside` a folder beside it (both
// exist): a link to no file out of the folder, a link to a file out of it, a link to a file of
// another kind, a folder, a hidden name outside, a FIFO (whose open would wait for a reader for
// ever), a device (a link to /dev/null, which needs no privilege) and a read-only file.
inline std::vector<SaveTrap> saveTraps(const std::filesystem::path& folder, const std::filesystem::path& outside,
                                       const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path in = fs::canonical(folder), out = fs::canonical(outside);
  const std::string suffix = fs::path(name).extension().string();
  return {{"a link to no file out of the folder", in / ("gone-" + name), out / ".bash_profile",
           (out / ".bash_profile").string()},
          {"a link out of the folder", in / ("out-" + name), out / ("theirs" + suffix), (out / ("theirs" + suffix)).string()},
          {"a link to a file of another kind", in / ("kind-" + name), in / "notes.txt", (in / "notes.txt").string()},
          {"a folder", in / ("folder-" + name), in / ("folder-" + name), (in / ("folder-" + name)).string()},
          {"a hidden name outside", out / ("." + name), out / ("." + name), (out / ("." + name)).string()},
          {"a FIFO", in / ("fifo-" + name), in / ("fifo-" + name), (in / ("fifo-" + name)).string() + " is a FIFO"},
          {"a device", in / ("device-" + name), "/dev/null", "/dev/null) is a character device"},
          {"a read-only file", in / ("readonly-" + name), in / ("readonly-" + name),
           (in / ("readonly-" + name)).string() + " is read-only"}};
}

// Makes the traps' files: each trap's `chosen` becomes what its `what` says.
inline void layTraps(const std::vector<SaveTrap>& traps) {
  namespace fs = std::filesystem;
  for (const SaveTrap& trap : traps) {
    if (trap.what == "a folder") {
      fs::create_directory(trap.chosen);
      std::ofstream(trap.chosen / "kept.txt") << "kept";
    } else if (trap.what == "a FIFO") {
      ::mkfifo(trap.chosen.c_str(), 0600);
    } else if (trap.what == "a device") {
      fs::create_symlink(trap.guarded, trap.chosen);
    } else if (trap.what == "a read-only file") {
      std::ofstream(trap.chosen) << "kept as it is";
      fs::permissions(trap.chosen, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    } else if (trap.what != "a hidden name outside") {
      if (trap.what != "a link to no file out of the folder") std::ofstream(trap.guarded) << "not to be replaced";
      fs::create_symlink(trap.guarded, trap.chosen);
    }
  }
}

// Every file below the folders with what it holds, so that a test sees that nothing was made or
// replaced (a temporary left behind included).
inline std::map<std::string, std::string> filesBelow(const std::vector<std::filesystem::path>& folders) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      std::string held = entry.is_symlink()     ? "-> " + fs::read_symlink(entry.path()).string()
                         : entry.is_directory() ? "(folder)"
                                                : "(special)";
      if (!entry.is_symlink() && entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        held.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      files[entry.path().string()] = held;
    }
  return files;
}

}  // namespace platformtest
