#pragma once
// The dialog samples by the part of the program that opens them, each list in any order.
#include <vector>

#include "app/helppages/samples/DialogSamples.h"

namespace gradplot::helppages {

class SampleProject;

// Groups, classifications and series collections of the example project's items.
std::vector<DialogSample> SelectionSamples(SampleProject& data);
// The project's data commands, its settings sheet and the summaries of its variables.
std::vector<DialogSample> ProjectSamples(SampleProject& data);
// Setting up the diagrams of the project, and what plots and their models ask.
std::vector<DialogSample> PlotSamples(SampleProject& data);
// Response models fitted on the example's data: their options, summaries and reports.
std::vector<DialogSample> ModelSamples(SampleProject& data);
// The program's settings sheets, the attribute "Properties" sheet, the export and open dialogs
// and the program's own windows.
std::vector<DialogSample> ProgramSamples(SampleProject& data);

}  // namespace gradplot::helppages
