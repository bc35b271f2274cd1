#include "io/OutputTarget.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "io/KnownFiles.h"
#include "io/OutputSignature.h"
#include "files/WriteTarget.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
  for (OutputKind kind : {OutputKind::Solution, OutputKind::PrintFile, OutputKind::SpecEnvTable, OutputKind::ScreenLog,
                          OutputKind::AnswerLog})
    if (carriesSignature(file, kind)) return kind;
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
      return carriesSignature(seen.reached, kind) ? TargetState::OutputOfKind : TargetState::OtherFile;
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

namespace {

// The concern of a target of the wrong kind, naming what it is when it is an output of another
// kind: a user who named another run's print file as the SOL file sees that it is one.
std::string foreignTargetText(const platform::WriteTarget& seen, OutputKind kind) {
  std::string text = foreignFileText(platform::nameWithLink(seen), kind);
  if (const std::optional<OutputKind> other = recognizedKind(seen.reached))
    text += std::string(" (it is a GRADIX ") + outputKindName(*other) + ")";
  return text;
}

}  // namespace

std::string outputRefusal(const platform::WriteTarget& seen, OutputKind kind) {
  if (std::string refusal = platform::writeRefusal(seen); !refusal.empty()) return refusal + ": it is not written";
  // Made there, even where no initialization file stands yet, it would be every later run's.
  if (namesInitializationFile(seen.name))
    return platform::nameWithLink(seen) + " is named as the initialization file " + kIniFileName +
           ", whose settings every analysis in its folder reads: it is not written";
  if (stateOf(seen, kind) == TargetState::OtherFile) return foreignTargetText(seen, kind) + ": it is not replaced";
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
    if (stateOf(seen, target.kind) == TargetState::OtherFile) concerns.push_back(foreignTargetText(seen, target.kind));
    if (std::string text = placementText(shown, placementOf(target.name, seen), projectFolder);
        !text.empty())
      concerns.push_back(std::move(text));
  }
  return concerns;
}

}  // namespace engine
