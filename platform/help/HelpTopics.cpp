/*
 * Reads a map file into a table from id to relative path, and looks ids up in it. Loading skips
 * lines it cannot use without a word; whether a topic's file exists is asked at each lookup.
 */
#include "help/HelpTopics.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

std::optional<unsigned long> parseId(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // Base 0 goes by the prefix: 0x10 gives 16, 10 gives 10, and 010 is octal, 8.
  const unsigned long id = std::strtoul(text.c_str(), &end, 0);
  if (*end != '\0') return std::nullopt;
  return id;
}

}  // namespace

HelpTopics HelpTopics::load(const std::filesystem::path& folder) {
  HelpTopics topics;
  topics.folder_ = folder;
  std::ifstream map(folder / "topics.map");
  std::string line;
  while (std::getline(map, line)) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::string id, file;
    if (!(fields >> id >> file)) continue;
    // A topic is a file of the folder: names that climb out of it are not topics.
    const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
    // After normalizing, a/../b.html is b.html and stays, while a/../../b.html is ../b.html and is
    // dropped.
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") continue;
    // When an id is repeated, its last usable line wins.
    if (const auto parsed = parseId(id)) topics.topics_[*parsed] = relative;
  }
  return topics;
}

std::optional<std::filesystem::path> HelpTopics::topic(unsigned long contextId) const {
  const auto found = topics_.find(contextId);
  if (found == topics_.end()) return std::nullopt;
  const std::filesystem::path path = folder_ / found->second;
  if (!std::filesystem::exists(path)) return std::nullopt;
  return path;
}

}  // namespace platform
