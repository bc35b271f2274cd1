/*
 * Works out what a summary of one project variable needs: the variable, its type, and either a
 * sample mask or the item numbers of its values. The group under which the variable was clicked
 * decides where these come from: a data slot gives the mask, while labels, solution sections and
 * imported groups lead to an index variable. The request's kind is set last, so it stays kNone
 * whenever a step fails.
 */
#include "app/trees/ProjectTreeModel.h"
#include "project/document/ProjectDoc.h"
#include "project/imports/SolInfo.h"
#include "project/variables/VarBase.h"
#include "project/variables/VarIndex.h"

namespace gradplot {

using grapher::SolInfo;

namespace {

// The section whose item-index variable numbers the values of a variable under "Labels".
int SectionOfLabels(const SolInfo& solution, int variableId) {
  // The label ids are compared one by one; -1 means that the variable is none of the solution's
  // labels.
  if (variableId == solution.speciesLabelsId) return SolInfo::kSpec;
  if (variableId == solution.sampleLabelsId) return SolInfo::kSamp;
  if (variableId == solution.envLabelsId) return SolInfo::kBipE;
  if (variableId == solution.passiveLabelsId) return SolInfo::kPassiveBipE;
  return -1;
}

// The item type whose numbers a section's rows carry; -1 for the sections of other rows.
int ItemTypeOfSection(int section) {
  switch (section) {
    case SolInfo::kSpec: return 0;
    case SolInfo::kSamp:
    case SolInfo::kSamE: return 1;
    case SolInfo::kBipE: return 2;
    case SolInfo::kPassiveBipE: return 3;
    default: return -1;
  }
}

// The values of an index variable of the project; empty when it cannot be found.
std::vector<int> IndexValues(const grapher::ProjectDoc& project, int indexId) {
  // The cast gives null both for a missing variable and for one that is not an index, so both end
  // in an empty list.
  const auto* index = dynamic_cast<const grapher::CVarIndex*>(project.FindVariable(indexId));
  return index ? index->Values() : std::vector<int>();
}

}  // namespace

// The variable may already be set in a request whose kind is kNone, so callers must go by the
// kind.
VariableSummaryRequest SummaryRequestOf(grapher::ProjectDoc& project, int variableId, std::uint32_t groupData) {
  VariableSummaryRequest request;
  // 0 and -1 stand for no variable.
  if (variableId == 0 || variableId == -1) return request;
  request.variable = project.FindVariable(variableId);
  if (!request.variable) return request;
  const int type = request.variable->GetType();
  // Other types need neither mask nor item numbers, so the group is not looked at.
  if (type != grapher::VarBase::kLabels && type != grapher::VarBase::kFloat) {
    request.kind = VariableSummaryRequest::Kind::kOther;
    return request;
  }
  const SolInfo& solution = project.GetSolInfo();
  const DecodedItem group = DecodeItemData(groupData);
  // Tested before the decoded kinds, because 0 is the data of "Labels" and would decode as a plain
  // variable.
  if (groupData == 0) {
    const int section = SectionOfLabels(solution, variableId);
    if (section < 0) return request;
    request.items = IndexValues(project, solution.indexVariablePerItem[static_cast<std::size_t>(section)]);
    request.itemType = ItemTypeOfSection(section);
  } else if (group.kind == ProjectItemKind::kDataGroup) {
    // A data file's variables hold a value per sample.
    const std::vector<bool>& mask = project.GetSampleMask(group.index);
    // Copies the packed bools into one byte per sample.
    request.mask.assign(mask.begin(), mask.end());
    request.withMask = true;
    request.itemType = 1;
  } else if (group.kind == ProjectItemKind::kSectionGroup) {
    request.items = IndexValues(project, solution.indexVariablePerItem[static_cast<std::size_t>(group.index)]);
    request.itemType = ItemTypeOfSection(group.index);
  } else if (group.kind == ProjectItemKind::kImportedGroup) {
    const grapher::InteractionList& pairs = project.GetImportedPairs();
    int indexId = -1;
    // The pairs link a variable to its index variable. The loop runs to the end, so the last
    // matching pair counts.
    for (int p = 0; p < pairs.GetCount(); ++p)
      if (pairs.GetAt(p).first == variableId) indexId = pairs.GetAt(p).second;
    // Without an index variable the imported values cannot be numbered, and the kind stays kNone.
    if (indexId == -1 || !project.FindVariable(indexId)) return request;
    request.items = IndexValues(project, indexId);
    request.itemType = group.index;  // the imported group of one item type
  } else {
    return request;
  }
  // Only labels and floats get this far, so one test tells them apart.
  request.kind = type == grapher::VarBase::kLabels ? VariableSummaryRequest::Kind::kLabels
                                                   : VariableSummaryRequest::Kind::kFloat;
  return request;
}

}  // namespace gradplot
