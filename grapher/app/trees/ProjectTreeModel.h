#pragma once
// What the project tree shows: every variable of a project, grouped by origin under "Project
// Results", "Source Data" and "Imported Variables", each item with its image and item data, and
// the tool tips that say what a result variable means.

#include <cstdint>
#include <string>
#include <vector>

namespace grapher {
class ProjectDoc;
class SolInfo;
class CVarCollection;
}  // namespace grapher

namespace gradplot {

// Item data of the group items; a variable item's data is its variable id.
inline constexpr std::uint32_t kSectionGroupData = 0xFFFF0000u;
inline constexpr std::uint32_t kDataGroupData = 0xFFFE0000u;
inline constexpr std::uint32_t kImportedGroupData = 0xFFFD0000u;

enum class ProjectItemKind { kVariable, kSectionGroup, kDataGroup, kImportedGroup };
struct DecodedItem {
  ProjectItemKind kind = ProjectItemKind::kVariable;
  int index = 0;  // section, data slot or imported kind; the variable id for a variable
};
DecodedItem DecodeItemData(std::uint32_t data);

// A variable item at root / group / text; the group's item data (0 for "Labels").
struct ProjectTreeEntry {
  std::string root, group, text;
  std::uint32_t groupData = 0;
  int image = 0;
  int variableId = 0;
};

inline constexpr const char* kResultsRoot = "Project Results";
inline constexpr const char* kSourceRoot = "Source Data";
inline constexpr const char* kImportedRoot = "Imported Variables";

// "<tag>[.Pas] scores" of solution section s (0 to 21).
std::string SectionGroupText(int section);
const char* SectionDescription(int section, int column);
std::vector<ProjectTreeEntry> BuildResultsBranch(const grapher::SolInfo& solution,
                                                 const grapher::CVarCollection& variables);
std::vector<ProjectTreeEntry> BuildSourceBranch(const grapher::ProjectDoc& project);
std::vector<ProjectTreeEntry> BuildImportedBranch(const grapher::CVarCollection& imported);

// The tip of a group item (its data) or of a variable item named `name` under a group; empty
// when the item has none. Data-file groups name the slot's file.
std::string ProjectTipText(std::uint32_t itemData, bool isVariable, std::uint32_t parentData, const std::string& name,
                           const std::vector<std::string>& dataFileNames);

}  // namespace gradplot

namespace grapher {
class VarBase;
}

namespace gradplot {

// What a right-click on a variable of the project tree opens: a labels or a float variable
// with the data slot's sample mask (a data group) or else the item numbers of its values; any
// other kind of variable gets the plain summary of its name, kind and length.
struct VariableSummaryRequest {
  enum class Kind { kNone, kLabels, kFloat, kOther };
  Kind kind = Kind::kNone;
  const grapher::VarBase* variable = nullptr;
  bool withMask = false;
  std::vector<unsigned char> mask;
  std::vector<int> items;
  int itemType = -1;  // whose numbers the items are (species 0 to supplementary variables 3), -1 unknown
};
VariableSummaryRequest SummaryRequestOf(grapher::ProjectDoc& project, int variableId, std::uint32_t groupData);

}  // namespace gradplot
