#pragma once
// The stored input data as text, so that tests compare what was read as a whole.
#include <string>

#include "data/AnalysisData.h"

namespace engine {

// One line per stored sample: number, label and its (species number=value) pairs.
std::string dumpSpecies(const SpeciesStore& store);
// The variables' labels, then one line of values per stored row.
std::string dumpVariables(const VariableTable& table, int rows, bool byVariable);

}  // namespace engine
