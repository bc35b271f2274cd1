/*
 * Lists a project's variables as flat entries of root, group and name, one builder for each root,
 * and explains items through tool tips. Each entry carries its group's item data, which packs a
 * group type in the high 16 bits and an index in the low ones. DecodeItemData reverses this
 * packing, and ProjectTipText uses it to find the section or file that a tip is about. Entries
 * appear in the order the builders add them.
 */
#include "app/trees/ProjectTreeModel.h"

#include <cctype>

#include "project/document/ProjectDoc.h"
#include "project/imports/SolInfo.h"
#include "project/numeric/FormatText.h"
#include "project/variables/VarCollection.h"

namespace gradplot {

using grapher::SolInfo;

namespace {

// The images of items; 0, a root's, is ProjectTreeEntry's own.
constexpr int kImageResult = 4, kImageIndex = 5, kImageLabels = 6, kImageValues = 7;

// One row per solution section, in the order of the section numbers. Column 0 describes the
// section's own values, columns 1 and 2 its extra columns, and "" marks a column without a
// description. Rows from 14 on are about passive variables, which matches the limit in
// SectionGroupText.
const char* const kDescriptions[SolInfo::kSections][3] = {
    {"Species scores", "Species weights", "Species N2 diversity"},
    {"Sample scores", "Sample weights", "Sample N2 diversity"},
    {"Species tolerances", "Species root mean square tolerance", ""},
    {"Sample heterogeneity", "Sample root mean square tolerance", ""},
    {"Cumulative species fit", "Species variation in data", "Species variation explained by the canonical axes"},
    {"Squared residual length for samples", "Squared residual length for samples in ordination space",
     "Total variability in samples explained by the ordination"},
    {"Regression/canonical coefficients for standardized env.variables", "", ""},
    {"T values of regression/canonical coefficients of env.variables", "", ""},
    {"Species coordinates for T-value biplot", "Species variation explained by the canonical axes plus covariables",
     "Species variation explained by canonical axes, without covariables"},
    {"Env.variables coordinates for T-value biplot", "", ""},
    {"Interset correlations of env.variables with axes", "", ""},
    {"Biplot scores of environmental variables", "", ""},
    {"Centroids of env.variables in ordination space", "", ""},
    {"Sample scores which are lin.comb. of env.variables", "", ""},
    {"Regression/canonical coefficients for standardized passive variables", "", ""},
    {"T values of regression/canonical coefficients of passive variables", "", ""},
    {"Species coordinates for T-value biplot (pas.vars.)",
     "Species variation explained by the supplementary variables plus covariables",
     "Species variation explained by suppl. variables, without covariables"},
    {"Passive variables coordinates for T-value biplot", "", ""},
    {"Interset correlations of pas.variables with axes", "", ""},
    {"Biplot scores of passive variables", "", ""},
    {"Centroids of pas.variables in ordination space", "", ""},
    {"Sample scores which are lin.comb. of pas.variables", "", ""},
};

// Indexed by slot and not by the project's data kind: slot 2 is the covariables, whose kind is 4
// in kSlotKinds.
const char* const kDataGroups[] = {"Species Data", "Environmental Data", "Covariables Data", "Passive Data"};
// Indexed by the kind stored in an imported variable's id.
const char* const kImportedGroups[] = {"For species", "For samples", "For env.variables", "For suppl.variables"};
// The data-file slots by the project's data kinds: species, environmental, covariable, passive.
constexpr int kSlotKinds[] = {0, 2, 4, 3};

// An index out of range, negative ones included, counts as 0, so callers can pass an item number
// without checking it first.
int Count(const SolInfo& s, int item) {
  return item >= 0 && item < static_cast<int>(s.variablesPerItem.size()) ? static_cast<int>(s.variablesPerItem[item].size()) : 0;
}

}  // namespace

// Whatever matches no group is taken as a variable id. 0xFFFF0003 is section 3, 0xFFFE0002 is data
// slot 2, and 0x00020005 is variable 131077. 0xFFFFFFFF has a low part beyond the sections, so it
// becomes variable -1.
DecodedItem DecodeItemData(std::uint32_t data) {
  const int low = static_cast<int>(data & 0xFFFFu);
  // A plain comparison is enough here, because no group type lies above the section one.
  if (data >= kSectionGroupData && low < SolInfo::kSections) return {ProjectItemKind::kSectionGroup, low};
  if ((data & 0xFFFF0000u) == kDataGroupData && low <= 3) return {ProjectItemKind::kDataGroup, low};
  if ((data & 0xFFFF0000u) == kImportedGroupData && low <= 3) return {ProjectItemKind::kImportedGroup, low};
  return {ProjectItemKind::kVariable, static_cast<int>(data)};
}

// The section number is not checked here and must be valid. From 14 on the suffix sets the passive
// sections apart.
std::string SectionGroupText(int section) {
  return std::string(SolInfo::SectionTag(section)) + (section >= 14 ? ".Pas" : "") + " scores";
}

// Gives "" and not null for numbers out of range, so the result can go straight into a string or a
// format.
const char* SectionDescription(int section, int column) {
  return section >= 0 && section < SolInfo::kSections && column >= 0 && column < 3 ? kDescriptions[section][column] : "";
}

// Labels come first, then each section with its main variables, its extra columns and its index
// variable. All entries of a section share one group text and one item data.
std::vector<ProjectTreeEntry> BuildResultsBranch(const SolInfo& solution, const grapher::CVarCollection& variables) {
  std::vector<ProjectTreeEntry> entries;
  const auto add = [&](const std::string& group, std::uint32_t data, int id, int image) {
    entries.push_back({kResultsRoot, group, variables.GetVariableName(id), data, image, id});
  };
  add("Labels", 0, solution.speciesLabelsId, kImageLabels);
  add("Labels", 0, solution.sampleLabelsId, kImageLabels);
  // An id of -1 means that the solution has no such labels.
  if (solution.envLabelsId != -1) add("Labels", 0, solution.envLabelsId, kImageLabels);
  if (solution.passiveLabelsId != -1) add("Labels", 0, solution.passiveLabelsId, kImageLabels);
  for (int s = 0; s < SolInfo::kSections; ++s) {
    // A section without main variables is skipped whole, even if it has extra columns or an index
    // variable.
    if (Count(solution, s) <= 0) continue;
    const std::string group = SectionGroupText(s);
    const std::uint32_t data = kSectionGroupData + static_cast<std::uint32_t>(s);
    for (int id : solution.variablesPerItem[s]) add(group, data, id, kImageResult);
    for (int column = 1; column <= 2; ++column) {
      // An extra column contributes only its first variable.
      const int extra = SolInfo::ExtraColumnItem(s, column);
      if (Count(solution, extra) > 0) add(group, data, solution.variablesPerItem[extra].front(), kImageResult);
    }
    // The list of index variables may be shorter than the number of sections.
    if (s < static_cast<int>(solution.indexVariablePerItem.size())) add(group, data, solution.indexVariablePerItem[s], kImageIndex);
  }
  return entries;
}

// Walks the four slots in display order. A slot without a collection adds no entries, and so no
// group.
std::vector<ProjectTreeEntry> BuildSourceBranch(const grapher::ProjectDoc& project) {
  std::vector<ProjectTreeEntry> entries;
  for (int slot = 0; slot < 4; ++slot) {
    const grapher::CVarCollection* collection = project.GetDataCollection(kSlotKinds[slot]);
    if (!collection) continue;
    for (int n = 0; n < collection->GetVariableCount(); ++n) {
      int id = 0;
      std::string name;
      if (!collection->GetVariableAt(n, id, name)) continue;
      // Type 0 gets the labels image, any other type the values image.
      const int image = collection->GetVariableType(id) == 0 ? kImageLabels : kImageValues;
      entries.push_back({kSourceRoot, kDataGroups[slot], name, kDataGroupData + static_cast<std::uint32_t>(slot), image, id});
    }
  }
  return entries;
}

std::vector<ProjectTreeEntry> BuildImportedBranch(const grapher::CVarCollection& imported) {
  std::vector<ProjectTreeEntry> entries;
  for (int n = 0; n < imported.GetVariableCount(); ++n) {
    int id = 0;
    std::string name;
    if (!imported.GetVariableAt(n, id, name)) continue;
    // Bits 16 to 23 of the id hold the kind: id 0x00020007 has kind 2 and goes under "For
    // env.variables". Variables with a kind above 3 are left out.
    const int kind = (id >> 16) & 0xFF;
    if (kind > 3) continue;
    entries.push_back({kImportedRoot, kImportedGroups[kind], name, kImportedGroupData + static_cast<std::uint32_t>(kind),
                       kImageValues, id});
  }
  return entries;
}

// A group item is explained by its own data, and parentData is then ignored. A variable is
// explained by its name together with its parent group's section.
std::string ProjectTipText(std::uint32_t itemData, bool isVariable, std::uint32_t parentData, const std::string& name,
                           const std::vector<std::string>& dataFileNames) {
  if (!isVariable) {
    const DecodedItem item = DecodeItemData(itemData);
    if (item.kind == ProjectItemKind::kDataGroup) {
      // DecodeItemData has already limited the slot to 0 to 3. A slot without a file name gives an
      // empty tip.
      const std::size_t slot = itemData & 0xFu;
      return slot < dataFileNames.size() ? "\"" + dataFileNames[slot] + "\"" : std::string();
    }
    return item.kind == ProjectItemKind::kSectionGroup ? SectionDescription(item.index, 0) : "";
  }
  const DecodedItem parent = DecodeItemData(parentData);
  // Only variables under a solution section have tips. The data 0 of "Labels" decodes as a
  // variable, so it ends here too.
  if (parent.kind != ProjectItemKind::kSectionGroup) return {};
  const int s = parent.index;
  const char* description = SectionDescription(s, 0);
  // The search starts at the second character, so a point at the very front does not count. The
  // index test comes before the axis test.
  if (name.find(".idx", 1) != std::string::npos) return grapher::Format("%s: index", description);
  const std::size_t point = name.find('.', 1);
  // Under section 1 a name ending in ".2" gives "Sample scores on axis 2". The cast is needed
  // because isdigit must not be given a negative char.
  if (point != std::string::npos && point + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[point + 1])))
    return grapher::Format("%s on axis %c", description, name[point + 1]);
  for (int column = 1; column <= 2; ++column) {
    const int extra = SolInfo::ExtraColumnItem(s, column);
    // A negative number means that the section has no such extra column. The name must match the
    // column's name exactly.
    if (extra >= 0 && name == SolInfo::ExtraColumnName(extra)) return SectionDescription(s, column);
  }
  return {};
}

}  // namespace gradplot
