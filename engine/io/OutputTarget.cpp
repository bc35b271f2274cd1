#include "io/OutputTarget.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/ConFile.h"
#include "files/WriteTarget.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Enough of the file for its first lines; a file of another kind may have no line end.
constexpr std::streamsize kHeadBytes = 4096;

std::vector<std::string> firstLines(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string head(static_cast<std::size_t>(kHeadBytes), '\0');
  in.read(head.data(), kHeadBytes);
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (lines.size() < count && start < head.size()) {
    const std::size_t end = std::min(head.find('\n', start), head.size());
    std::string line = head.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  lines.resize(count);
  return lines;
}

// Columns first..first+size-1 of a line, counted from 1.
bool holdsAt(std::string_view line, std::size_t first, std::string_view text) {
  return line.size() >= first - 1 + text.size() && line.substr(first - 1, text.size()) == text;
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// The engine's listings (print file and screen) begin with its banner; after the banner's
// four lines the print file names the manual, the screen shows the maximum dimensions.
constexpr std::string_view kBannerStart = " Program GRADIX Version";

bool isOutputOfKind(const fs::path& file, OutputKind kind) {
  const std::vector<std::string> lines = firstLines(file, 5);
  switch (kind) {
    case OutputKind::Solution:
      // The second line of either layout's header tells a SOL file (as its readers do).
      return lines[0] == kSolutionPlaceholderLine || holdsAt(lines[1], 8, "Canonical") || holdsAt(lines[1], 2, "GRADIX");
    case OutputKind::PrintFile:
      return lines[0].starts_with(kBannerStart) && lines[4].starts_with(" For explanation of the input/output");
    case OutputKind::ScreenLog:
      return lines[0].starts_with(kBannerStart) && lines[4].starts_with(" **** Current maximum dimensions");
    case OutputKind::SpecEnvTable:
      return lines[0].starts_with("Environment-by-species table, analysis");
    case OutputKind::AnswerLog:
      // The engine's own first line, whatever an editor did to its trailing blank.
      return withoutTrailingBlanks(lines[0]) == withoutTrailingBlanks(kConLogFirstLine);
  }
  return false;
}

fs::path resolved(const std::string& name, const fs::path& base) { return platform::absoluteNormal(base / name); }

fs::path normalFolder(const fs::path& folder) {
  fs::path normal = resolved(".", folder);
  return normal.has_filename() ? normal : normal.parent_path();
}

// Where `name`, in full `full`, lies from the project's folder (absolute and normal), given
// whether it leads out of that folder (platform::liesWithin, its links and ".." followed as the
// system follows them).
Placement placementAlong(const std::string& name, const fs::path& full, const fs::path& projectFolder, bool ledOutside) {
  return {ledOutside, platform::hiddenName(fs::path(name), full, projectFolder)};
}

}  // namespace

std::optional<OutputKind> recognizedKind(const fs::path& file) {
  // Only a regular file is read: a FIFO would wait for a writer.
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  // The listings first: a print file's second line would pass as a SOL file's.
  for (OutputKind kind : {OutputKind::PrintFile, OutputKind::ScreenLog, OutputKind::AnswerLog, OutputKind::SpecEnvTable,
                          OutputKind::Solution})
    if (isOutputOfKind(file, kind)) return kind;
  return std::nullopt;
}

const char* outputKindName(OutputKind kind) {
  switch (kind) {
    case OutputKind::Solution:
      return "SOL file";
    case OutputKind::PrintFile:
      return "print file";
    case OutputKind::SpecEnvTable:
      return "environment-by-species table";
    case OutputKind::ScreenLog:
      return "screen log";
    case OutputKind::AnswerLog:
      return "answer log";
  }
  return "output file";
}

std::string noResultsText(OutputKind kind) {
  switch (kind) {
    case OutputKind::Solution:
      return std::string(kSolutionPlaceholderLine) + "\n";
    case OutputKind::SpecEnvTable:
      return "Environment-by-species table, analysis without environmental variables: none\n";
    default:
      return {};
  }
}

TargetState classifyTarget(const fs::path& target, OutputKind kind) {
  return stateOf(platform::writeTargetOf(target.string()), kind);
}

TargetState stateOf(const platform::WriteTarget& seen, OutputKind kind) {
  switch (seen.reach) {
    case platform::WriteReach::New:
      return TargetState::Absent;
    case platform::WriteReach::Device:
      return TargetState::NotRegular;
    case platform::WriteReach::File:
      return isOutputOfKind(seen.reached, kind) ? TargetState::OutputOfKind : TargetState::OtherFile;
    default:  // a folder, and a link that leads to no file or is not followed
      return TargetState::OtherFile;
  }
}

std::string fullName(const std::string& name, const fs::path& base) { return resolved(name, base).string(); }

Placement placementOf(const std::string& name, const fs::path& base, const fs::path& projectFolder) {
  const fs::path full = resolved(name, base);
  return placementAlong(name, full, normalFolder(projectFolder), !platform::liesWithin(projectFolder, full));
}

Placement placementOf(const std::string& name, const platform::WriteTarget& seen) {
  return placementAlong(name, seen.name, seen.folder, seen.outside);
}

std::string foreignFileText(const std::string& fullName, OutputKind kind) {
  return fullName + " exists and is not a GRADIX " + outputKindName(kind);
}

std::string outputRefusal(const platform::WriteTarget& seen, OutputKind kind) {
  if (std::string refusal = platform::writeRefusal(seen); !refusal.empty()) return refusal + ": it is not written";
  if (stateOf(seen, kind) == TargetState::OtherFile)
    return foreignFileText(platform::nameWithLink(seen), kind) + ": it is not replaced";
  return {};
}

std::string placementText(const std::string& fullName, const Placement& placement, const fs::path& projectFolder) {
  const std::string folder = normalFolder(projectFolder).string();
  if (placement.hidden && placement.outside)
    return fullName + " is a hidden file outside the project folder " + folder;
  if (placement.outside) return fullName + " lies outside the project folder " + folder;
  if (placement.hidden) return fullName + " is a hidden file";
  return {};
}

std::vector<std::string> targetConcerns(const std::vector<OutputTarget>& targets, const fs::path& base,
                                        const fs::path& projectFolder) {
  std::vector<std::string> concerns;
  for (const OutputTarget& target : targets) {
    const std::string full = fullName(target.name, base);
    const platform::WriteTarget seen = platform::writeTargetOf(full, projectFolder);
    // A link is named with the file it leads to, which is the one the run would write.
    if (std::string refusal = platform::writeRefusal(seen); !refusal.empty()) {
      concerns.push_back(std::move(refusal));
      continue;
    }
    const std::string shown = platform::nameWithLink(seen);
    if (stateOf(seen, target.kind) == TargetState::OtherFile) concerns.push_back(foreignFileText(shown, target.kind));
    if (std::string text = placementText(shown, placementOf(target.name, seen), projectFolder);
        !text.empty())
      concerns.push_back(std::move(text));
  }
  return concerns;
}

}  // namespace engine
