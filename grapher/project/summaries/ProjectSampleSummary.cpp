/*
 * Builds the summary of one sample by finding it separately in each data set of the project. A
 * data set that cannot supply the sample yields a part with the reason, so one missing file does
 * not stop the others. Values that are found go to SummariseSpecies or SummariseVariables, which
 * make the texts.
 */
#include "project/summaries/ProjectSampleSummary.h"

#include <vector>

#include "project/document/ProjectDoc.h"
#include "project/imports/DataTable.h"

namespace grapher {
namespace {

// Data set kinds of the project's tables.
constexpr int kSpeciesData = 0, kEnvironmentalData = 2, kSupplementaryData = 3, kCovariableData = 4;

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is returned;
// "data/a.txt" gives "a.txt".
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A collection that exists but has no variables counts as no data.
bool HasData(const ProjectDoc& project, int kind) {
  const CVarCollection* collection = project.GetDataCollection(kind);
  return collection && collection->GetVariableCount() > 0;
}

// The sample's values in the table; false when the data file does not hold the sample.
bool SampleValues(const DataTable& table, int sampleNumber, std::vector<float>& values, std::string& label,
                  std::vector<std::string>& names) {
  // Converts the sample's number in the data files to its position in this table; a negative
  // position means it is not there. Names are appended, so the caller passes an empty vector.
  const int position = table.GetSampleAvailability().GetPosition(sampleNumber, false);
  if (position < 0 || !table.GetSampleValues(position, values, label)) return false;
  for (int v = 0; v < table.GetVariableCount(); ++v) names.push_back(table.GetVariableName(v));
  return true;
}

// The kind selects the project's table and the slot the file's entry in the CON information; both
// must denote the same data set. The checks run from the broadest reason to the narrowest, so the
// first that applies is the one shown.
SamplePart ExplanatoryPart(const ProjectDoc& project, int kind, int slot, int sampleNumber) {
  const ConInfo& con = project.GetConInfo();
  if (!con.fileGiven[static_cast<std::size_t>(slot)]) return AbsentPart("Such data were not used");
  if (!HasData(project, kind)) return AbsentPart("File was not imported");
  std::vector<float> values;
  std::string label;
  std::vector<std::string> names;
  if (!SampleValues(DataTable(project, kind), sampleNumber, values, label, names))
    return AbsentPart("Sample absent in this file");
  // The variables the analysis left out of this data set are not listed.
  const IndexList& deleted = con.deletions[static_cast<std::size_t>(slot)];
  // Deletions are looked up by 0-based variable position, giving one flag per name in the order
  // SummariseVariables walks the values.
  std::vector<bool> excluded(names.size());
  for (std::size_t i = 0; i < excluded.size(); ++i) excluded[i] = deleted.Contains(static_cast<int>(i));
  return SummariseVariables(FileNameOf(con.fileNames[static_cast<std::size_t>(slot)]), names, values, excluded);
}

}  // namespace

// The sample's label is taken from the species table alone; labels read from the explanatory
// tables are discarded.
ProjectSampleSummary SummariseSample(const ProjectDoc& project, int sampleNumber) {
  ProjectSampleSummary summary;
  std::vector<float> values;
  std::vector<std::string> names;
  if (!HasData(project, kSpeciesData))
    summary.species.part = AbsentPart("File was not found during import");
  else if (!SampleValues(DataTable(project, kSpeciesData), sampleNumber, values, summary.label, names))
    summary.species.part = AbsentPart("Sample absent in this file");
  else
    summary.species = SummariseSpecies(FileNameOf(project.GetConInfo().fileNames[ConInfo::kSpeciesSlot]), names, values);
  summary.environmental = ExplanatoryPart(project, kEnvironmentalData, ConInfo::kEnvironmentalSlot, sampleNumber);
  summary.supplementary = ExplanatoryPart(project, kSupplementaryData, ConInfo::kSupplementarySlot, sampleNumber);
  summary.covariables = ExplanatoryPart(project, kCovariableData, ConInfo::kCovariableSlot, sampleNumber);
  return summary;
}

}  // namespace grapher
