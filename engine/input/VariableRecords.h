#pragma once
// The data records of an explanatory-variable file, matched by sample number to the
// species samples.
#include <vector>

#include "data/AnalysisData.h"
#include "format/LineSource.h"
#include "input/VariableFile.h"
#include "input/VariableMessages.h"
#include "input/VariableSelection.h"

namespace engine {

struct VariableReading {
  const VariableMessages& messages;
  fmtio::FileLineSource& source;
  VariableFile& file;
  const VariableSelection& selection;
  VariableKind kind;
  long long valueCapacity;
};

// Stores the selected values of every record whose number is one of sampleNumbers (the
// species samples, increasing): covariables variable by variable over all species
// samples, other variables sample by sample for the matched ones only. Each species
// sample that the file lacks is marked by negating its number.
void readVariableRecords(const VariableReading& reading, std::vector<int>& sampleNumbers, VariableTable& table);

}  // namespace engine
