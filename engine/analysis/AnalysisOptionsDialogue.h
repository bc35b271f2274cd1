#pragma once
// The analysis-options dialogue: the type of analysis and its options, asked before the
// first analysis of a run and again when the user asks for another analysis of the data.
#include "data/AnalysisOptions.h"
#include "Engine.h"

namespace engine {

// next: the answer of the previous next-analysis question, 0 for the first analysis (whose
// defaults come from the engine settings). Sets the model and the options, writes the
// answer lines and the options summary of the print file. The library build fails with
// the status of the question that met the end of its CON file.
void optDlg(Engine& engine, AnalysisOptions& options, int next);

}  // namespace engine
