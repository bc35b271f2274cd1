/*
 * Turns a project's analysis information into display texts in two steps. projectDataSets()
 * gathers plain facts for the listed data sets, and dataSetTexts() formats one of them without
 * needing the project. Missing or out-of-range values become fallbacks, not errors.
 */
#include "app/ProjectStatus.h"

#include <algorithm>

#include "project/document/ProjectDoc.h"

namespace gradplot {

const char* dataSetName(int slot) {
  static const char* const kNames[] = {"Species data", "Environmental variables", "Covariables", "Passive variables"};
  return slot >= 0 && slot < 4 ? kNames[slot] : "";
}

DataSetTexts dataSetTexts(const DataSetFacts& facts) {
  DataSetTexts texts;
  texts.file = facts.fileName;
  // An unread file still shows its name, but its counts are unknown and accessible stays false.
  if (!facts.read) {
    texts.samples = texts.variables = "??";
    texts.format = "Unknown";
    return texts;
  }
  static const char* const kFormats[] = {"Condensed", "Full", "Free", "SOL File"};
  texts.accessible = true;
  const long present = std::count(facts.sampleMask.begin(), facts.sampleMask.end(), true);
  // A mask of true, false, true gives "2"; an empty mask or one with no true gives "-1".
  texts.samples = std::to_string(present == 0 ? -1 : present);
  texts.variables = std::to_string(facts.variables);
  // Format codes start at 1: 2 picks index 1, "Full", while 0 or 5 gives "Unknown".
  texts.format = facts.format >= 1 && facts.format <= 4 ? kFormats[facts.format - 1] : "Unknown";
  return texts;
}

std::vector<DataSetFacts> projectDataSets(const grapher::ProjectDoc& project) {
  const grapher::ConInfo& con = project.GetConInfo();
  // The lists may be shorter than four slots; a slot past the end takes the fallback.
  const auto at = [](const auto& values, int slot, auto fallback) {
    return static_cast<std::size_t>(slot) < values.size() ? values[static_cast<std::size_t>(slot)] : fallback;
  };
  std::vector<DataSetFacts> sets;
  for (int slot = 0; slot < 4; ++slot) {
    const bool given = at(con.fileGiven, slot, false);
    // Skipped slots leave no gap, so a position in the result is not a slot number; use facts.slot
    // for that.
    if (slot > 0 && !given) continue;
    DataSetFacts facts;
    facts.slot = slot;
    facts.read = given && at(con.filePresent, slot, false);
    facts.sampleMask = project.GetSampleMask(slot);
    facts.variables = at(con.variableCounts, slot, 0);
    facts.format = at(con.fileKinds, slot, 0);
    facts.fileName = at(con.fileNames, slot, std::string());
    sets.push_back(std::move(facts));
  }
  return sets;
}

}  // namespace gradplot
