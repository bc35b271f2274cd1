#pragma once
// Where a program's help topics are: a folder of short HTML files with "index.html" as the
// contents, and "topics.map" giving the topic of each context id, one "id file" a line (ids
// decimal or 0x-hexadecimal; '#' starts a comment).
#include <filesystem>
#include <map>
#include <optional>

namespace platform {

// What the help window shows for an id that has no topic.
inline constexpr const char* kNoHelpInformation = "There is no information available for this item.";

class HelpTopics {
 public:
  // A missing or unreadable map gives no context topics; the contents stay where they are.
  static HelpTopics load(const std::filesystem::path& folder);

  std::filesystem::path contents() const { return folder_ / "index.html"; }
  // The topic file of the id, when the map names one and the file exists.
  std::optional<std::filesystem::path> topic(unsigned long contextId) const;

 private:
  std::filesystem::path folder_;
  std::map<unsigned long, std::filesystem::path> topics_;
};

}  // namespace platform
