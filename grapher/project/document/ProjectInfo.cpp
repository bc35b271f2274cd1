/*
 * Stores and loads the user's item selections of a project and fills in the suppressed and
 * enforced lists from a solution. Serialize runs the same statements for saving and loading, so
 * their order is the stored format. InitItemLists takes label ids and index variables from a
 * SolInfo and addresses the arrays by item type.
 */
#include "project/document/ProjectInfo.h"

#include "project/archive/Archive.h"
#include "project/imports/SolInfo.h"

namespace grapher {
namespace {

// A current index must name an entry of its list, or be -1.
void CheckCurrent(int current, std::size_t count) {
  // The count is cast to int because comparing -1 with a std::size_t would turn it into a huge
  // unsigned number and refuse it. With an empty list -1 alone passes; with three entries -1 to 2
  // pass.
  if (current < -1 || current >= static_cast<int>(count))
    throw ArchiveError(ArchiveError::Kind::BadIndex, "Current selection out of range");
}

}  // namespace

const SerialClass& CProjectInfo::Class() {
  static const SerialClass serialClass{"CProjectInfo", 256, [] { return std::make_unique<CProjectInfo>(); }};
  return serialClass;
}

void CProjectInfo::Serialize(Archive& archive) {
  for (int& c : currentClassification) {
    std::int32_t word = c;
    archive.Io(word);
    c = word;
  }
  for (int& s : currentSeries) {
    std::int32_t word = s;
    archive.Io(word);
    s = word;
  }
  settings.Serialize(archive);
  for (auto& list : classifications) archive.IoOwnedList(list);
  for (auto& list : seriesCollections) archive.IoOwnedList(list);
  nominalEnvironmental.Serialize(archive);
  nominalSupplementary.Serialize(archive);
  for (int type = 0; type < kItemTypes; ++type) {
    suppressed[type].Serialize(archive);
    enforced[type].Serialize(archive);
  }
  // The current indexes are stored ahead of the lists they point into, so on loading they can be
  // checked no earlier than here.
  if (archive.IsStoring()) return;
  for (int type = 0; type < kItemTypes; ++type) {
    CheckCurrent(currentClassification[type], classifications[type].size());
    CheckCurrent(currentSeries[type], seriesCollections[type].size());
  }
}

void CProjectInfo::InitItemLists(const SolInfo& solution) {
  struct Kind {
    int type;
    int labelsId;
    int section;
    const char* word;
  };
  const Kind kinds[] = {
      {1, solution.sampleLabelsId, SolInfo::kSamp, "samples"},
      {0, solution.speciesLabelsId, SolInfo::kSpec, "species"},
      {2, solution.envLabelsId, SolInfo::kBipE, "env. variables"},
      {3, solution.passiveLabelsId, SolInfo::kPassiveBipE, "pas. variables"},
  };
  for (const Kind& k : kinds) {
    // Types 2 and 3 keep their lists untouched when the solution has no axes for their section.
    if (k.type >= 2 && solution.axesPerItem[k.section] < 1) continue;
    const int index = solution.indexVariablePerItem[k.section];
    const std::string word = k.word;
    suppressed[k.type].Init(k.labelsId, index, "Select suppressed " + word, "Move suppressed " + word + " to the right list",
                            "Not suppressed " + word + ":", "Suppressed " + word);
    enforced[k.type].Init(k.labelsId, index, "Select enforced " + word, "Move enforced " + word + " to the right list",
                          "Not enforced " + word + ":", "Enforced " + word);
  }
}

}  // namespace grapher
