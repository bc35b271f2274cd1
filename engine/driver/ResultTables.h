#pragma once
// The result tables of an analysis, in the order the SOL file holds them.
#include "driver/AnalysisRun.h"
#include "output/OutputOptions.h"
#include "ordination/Summary.h"

namespace engine {

class Engine;

void writeResultTables(Engine& engine, AnalysisRun& run, const SummaryResult& summary, const ResultCodes& codes);

}  // namespace engine
