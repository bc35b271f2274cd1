#pragma once
// Reading an explanatory-variable file (covariables, environmental or supplementary
// variables): a data file in any form or an engine solution file, with the select/omit
// and product dialogues, matched by sample number to the species samples.
#include <string>
#include <vector>

#include "data/AnalysisData.h"
#include "Engine.h"
#include "input/VariableMessages.h"

namespace engine {

struct VariableCapacity {
  long long variables;  // NAMAX or NZMAX
  long long values;     // NADAT or NZDAT
};

// Fills the table from the file. sampleNumbers are the species samples' numbers in
// increasing order, sampleLabels their labels (the same length); on return the number of
// each sample that the file lacks is negated.
void readVars(Engine& engine, std::vector<int>& sampleNumbers, const std::vector<datafile::Label>& sampleLabels,
              VariableTable& table, VariableKind kind, const std::string& fileName, VariableCapacity capacity);

// The covariables into data.covariables, marking a copy of the sample numbers
// (data.covariableSampleNumbers).
void readCovariables(Engine& engine, AnalysisData& data, const std::string& fileName);
// The environmental variables into data.environmental, marking the species samples.
void readEnvironmental(Engine& engine, AnalysisData& data, const std::string& fileName);

}  // namespace engine
