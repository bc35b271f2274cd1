/*
 * Computes one value per sample from a project's data tables and keeps the result as created
 * variables of the project. The top byte of a code picks the table and bits 16-23 the statistic.
 * ComputeSampleStatistic only reads the project; ComputeStatisticsBesideWindows runs it over a
 * list of codes as long work, and the two creating functions go through that before they touch the
 * collection. A cancelled or failed computation therefore leaves the earlier variables in place.
 */
#include "project/commands/SampleStatistics.h"

#include <algorithm>
#include <cstdio>

#include "project/document/ProjectDoc.h"
#include "project/imports/DataTable.h"
#include "project/ProjectLog.h"

namespace grapher {

namespace {

// Lets a group's item list answer the membership question GetGroupSums asks. It holds a reference,
// so the list must outlive it; the one use here is a temporary that lasts for a single call.
class GroupMembers : public ItemMembership {
 public:
  explicit GroupMembers(const ObjectsList& list) : list_(list) {}
  bool Contains(int itemNumber) const override { return list_.Contains(itemNumber); }

 private:
  const ObjectsList& list_;
};

// Expects the base code, in which the data set byte is already replaced by 0x11. The range takes
// in the ratio statistics too, as they are formed from diversities and need two variables as well.
bool IsDiversity(int base) { return base >= 0x11010000 && base <= 0x11090000; }

// The data sets a statistic code names in its top byte: the table kind and the name of the index
// variable of its samples.
struct StatisticDataSet {
  int topByte;
  int tableKind;
  const char* indexName;
};
// A top byte with no row here, such as 0x13, makes the code unknown, and both
// ComputeSampleStatistic and CreateStatisticVariables then return false.
constexpr StatisticDataSet kStatisticDataSets[] = {
    {0x11, 0, "Species.Data.Index"}, {0x12, 2, "Environmental.Data.Index"}, {0x14, 3, "Passive.Data.Index"}};

// The shift is made on the unsigned value, so a code with its highest bit set cannot give a
// negative byte. For example, 0x12030000 gives 0x12 and finds the environmental row.
const StatisticDataSet* DataSetOf(int code) {
  for (const StatisticDataSet& set : kStatisticDataSets)
    if (set.topByte == static_cast<int>(static_cast<unsigned>(code) >> 24)) return &set;
  return nullptr;
}

// Removes the created variables of the name that are not kept; their ids are added to the list.
void RemoveUnkept(CVarCollection& created, const std::string& name, const std::vector<int>& kept,
                  std::vector<int>& removed) {
  // The ids are gathered before the first removal, so the loop does not search a collection while
  // changing it. An id is reported only when the collection really removed it, as each reported id
  // becomes an alias.
  std::vector<int> ids;
  created.FindAllByName(name, ids);
  for (int id : ids)
    if (std::find(kept.begin(), kept.end(), id) == kept.end() && created.RemoveVariable(id)) removed.push_back(id);
}

// Graphs made before keep finding their variables: each removed id leads to its replacement, and
// so do aliases that led to the removed id, as an alias is followed only once.
void AddAliases(InteractionList& aliases, const std::vector<int>& removed, int replacement) {
  // With an alias 5 to 9 and variable 9 replaced by 14, the alias becomes 5 to 14 and a new one
  // leads from 9 to 14.
  for (int old : removed) {
    for (int i = 0; i < aliases.GetCount(); ++i)
      if (aliases.GetAt(i).second == old) aliases.SetAt(i, {aliases.GetAt(i).first, replacement});
    aliases.Add({old, replacement});
  }
}

}  // namespace

// The code is used twice: 0x12030000 first selects table kind 2 and is then reduced to base
// 0x11030000, so one switch serves all three data sets.
bool ComputeSampleStatistic(const ProjectDoc& project, int code, std::vector<float>& values, int& degenerate) {
  const StatisticDataSet* set = DataSetOf(code);
  if (!set) return false;
  const DataTable table(project, set->tableKind);
  degenerate = 0;
  // The statistics are the same for every data set.
  const int base = 0x11000000 | (code & 0x00FF0000);
  const int n = table.GetSampleCount();
  if (IsDiversity(base) && table.GetVariableCount() < 2) return false;
  // Divides one diversity by another sample by sample, with whenZero standing in where the divisor
  // is not positive: 3 over 4 gives 0.75. The larger of the two degenerate counts is reported
  // rather than their sum, as one sample can fail in both.
  auto ratio = [&](int topKind, bool topLog, int bottomKind, bool bottomLog, float whenZero) {
    std::vector<float> top, bottom;
    int d1 = 0, d2 = 0;
    if (!(topLog ? table.GetSampleLogDiversity(topKind, top, d1) : table.GetSampleDiversity(topKind, top, d1)) ||
        !(bottomLog ? table.GetSampleLogDiversity(bottomKind, bottom, d2) : table.GetSampleDiversity(bottomKind, bottom, d2)))
      return false;
    degenerate = std::max(d1, d2);
    values.resize(top.size());
    for (std::size_t i = 0; i < top.size(); ++i) values[i] = bottom[i] > 0 ? top[i] / bottom[i] : whenZero;
    return true;
  };
  switch (base) {
    case 0x11010000: return table.GetSampleDiversity(2, values, degenerate);
    // These two codes give the same values and differ only as codes, and so in the variable names
    // made from them.
    case 0x11020000:
    case 0x11040000: return table.GetSampleDiversity(1, values, degenerate);
    case 0x11030000: return ratio(2, false, 1, false, 1.0f);
    case 0x11050000: return table.GetSampleDiversity(0, values, degenerate);
    case 0x11060000: return ratio(1, false, 0, false, 1.0f);
    case 0x11070000: return table.GetSampleLogDiversity(1, values, degenerate);
    case 0x11080000: return table.GetSampleLogDiversity(0, values, degenerate);
    case 0x11090000: return ratio(1, true, 0, true, 0.0f);
    case 0x110A0000:
    case 0x110B0000:
      values.clear();
      for (int s = 0; s < n; ++s)
        values.push_back(static_cast<float>(base == 0x110A0000 ? table.GetSampleVariance(s) : table.GetSampleTotal(s)));
      return true;
    case kStatisticGroupCount:
    case kStatisticGroupShare: {
      const auto& groups = project.GetSpeciesGroups();
      // The low 16 bits are a position counted from 0 in the project's species groups: 0x110C0002
      // means the third group and fails when there are fewer than three.
      const std::size_t g = static_cast<std::size_t>(code & 0xFFFF);
      if (g >= groups.size()) return false;
      table.GetGroupSums(values, GroupMembers(*groups[g]), base == kStatisticGroupCount);
      if (base == kStatisticGroupShare) {
        for (int s = 0; s < n; ++s) {
          const double total = table.GetSampleTotal(s);
          // Written as a negation so that a total that is not a number lands here too. Otherwise a
          // group sum of 12 in a total of 48 gives a share of 0.25.
          if (!(total > 0)) {  // a share of any positive total, in any units
            values[s] = 0;
            ++degenerate;
          } else {
            values[s] = static_cast<float>(values[s] / total);
          }
        }
      }
      return true;
    }
    default: return false;
  }
}

std::optional<std::vector<SampleStatistic>> ComputeStatisticsBesideWindows(const ProjectDoc& project,
                                                                           const std::vector<int>& codes) {
  // Sized up front so that result c belongs to code c even when that statistic could not be
  // formed.
  std::vector<SampleStatistic> statistics(codes.size());
  // The project is only read meanwhile: the windows take no input.
  if (!project.LongWorkOf().RunBesideWindows([&](platform::WorkProgress& progress) {
        for (std::size_t c = 0; c < codes.size(); ++c) {
          // Reported before each statistic, so four codes show 0, 0.25, 0.5 and 0.75.
          progress.report("Computing sample statistics", static_cast<double>(c) / static_cast<double>(codes.size()));
          statistics[c].formed = ComputeSampleStatistic(project, codes[c], statistics[c].values, statistics[c].degenerate);
        }
      }))
    return std::nullopt;
  return statistics;
}

// The samples and the index name are those of the species table whatever the code says, so callers
// should pass codes with top byte 0x11. The id is set only once the new variable is added.
bool CreateSampleStatistic(ProjectDoc& project, int code, const std::string& name, int& id) {
  const std::optional<std::vector<SampleStatistic>> computed = ComputeStatisticsBesideWindows(project, {code});
  if (!computed) return false;
  std::vector<float> values = computed->front().values;
  const int degenerate = computed->front().degenerate;
  const DataTable table(project, 0);
  // A cancelled computation has already returned without a log entry; this branch is for a
  // statistic that the data cannot give.
  if (!computed->front().formed) {
    AddToProjectLog(project.ProjectLog(),
                    "Cannot calculate data statistics for " + std::to_string(table.GetSampleCount()) + " samples\r\n",
                    kLogSkipped);
    return false;
  }
  if (degenerate > 0)
    AddToProjectLog(
        project.ProjectLog(),
        std::to_string(degenerate) + " degenerate values while creating sample statistic \"" + name + "\"\r\n",
        kLogSkipped);
  // Kind 6 is the collection of created variables in ProjectDoc::GetCollection.
  CVarCollection* created = nullptr;
  if (!project.GetCollection(6, created)) return false;
  int earlier = -1;
  if (created->FindByName(name, earlier)) {
    // Its index variable follows it.
    if (created->GetVariableType(earlier + 1) == VarBase::kIndex) created->RemoveVariable(earlier + 1);
    created->RemoveVariable(earlier);
  }
  std::vector<int> samples;
  table.GetSampleAvailability().GetIndices(samples, true);
  id = created->AddFloatVariable(values, name);
  if (id < 0) return false;
  // Added straight after the statistic, because the replacement above looks for the index variable
  // at the statistic's id plus one.
  created->AddIndexVariable(samples, "Species.Data.Index");
  project.SetModified();
  return true;
}

bool CreateStatisticVariables(ProjectDoc& project, int code, const std::vector<StatisticIds>& kept,
                              StatisticIds& made) {
  const StatisticDataSet* set = DataSetOf(code);
  CVarCollection* created = nullptr;
  if (!set || !project.GetCollection(6, created)) return false;
  char name[16];
  // The name comes out like 0X11010000, ten characters and the terminator, which fits the buffer.
  std::snprintf(name, sizeof name, "%#X", static_cast<unsigned>(code));
  const std::optional<std::vector<SampleStatistic>> computed = ComputeStatisticsBesideWindows(project, {code});
  if (!computed) return false;
  const std::vector<float>& values = computed->front().values;
  const int failed = computed->front().degenerate;
  const DataTable table(project, set->tableKind);
  if (!computed->front().formed) {
    // Nothing can be formed, so no sample has a value.
    AddToProjectLog(project.ProjectLog(),
                    "Cannot calculate data statistics for " + std::to_string(table.GetSampleCount()) + " samples\r\n",
                    kLogSkipped);
    return false;
  }
  if (failed > 0)
    AddToProjectLog(project.ProjectLog(),
                    "Cannot calculate data statistics for " + std::to_string(failed) + " samples\r\n", kLogSkipped);
  std::vector<int> keptStatistics, keptIndices, removedStatistics, removedIndices;
  for (const StatisticIds& k : kept) {
    keptStatistics.push_back(k.statistic);
    keptIndices.push_back(k.index);
  }
  RemoveUnkept(*created, name, keptStatistics, removedStatistics);
  // The index name is shared by all statistics of the data set, so this removes their index
  // variables too unless `kept` lists them. That is why statistic and index ids are kept in
  // separate lists.
  RemoveUnkept(*created, set->indexName, keptIndices, removedIndices);
  std::vector<int> samples;
  table.GetSampleAvailability().GetIndices(samples, true);
  made.statistic = created->AddFloatVariable(values, name);
  made.index = created->AddIndexVariable(samples, set->indexName);
  // The aliases need the ids of the new variables, so they are made after both have been added.
  AddAliases(project.GetAliases(), removedStatistics, made.statistic);
  AddAliases(project.GetAliases(), removedIndices, made.index);
  project.SetModified();
  return true;
}

}  // namespace grapher
