#pragma once
// The label blocks of an explanatory-variable file: the variables' labels in output order
// (products included), and the sample labels compared with the species data's.
#include <vector>

#include "input/EngineLabels.h"
#include "LabelBlocks.h"
#include "format/LineSource.h"
#include "input/VariableFile.h"
#include "input/VariableMessages.h"
#include "input/VariableSelection.h"

namespace engine {

// The labels of the output variables; defaults, with a warning, when the block cannot be read.
// What the label lines hold that the labels do not take is added to notes.
std::vector<Label> readVariableLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                                      const VariableFile& file, const VariableSelection& selection,
                                      datafile::LabelNotes& notes);

// Reads the sample labels up to the highest species sample number and warns about those
// that differ from the species samples' labels (matched samples only: numbers above 0). The
// notes of both label blocks are named first; fileHeld holds, by sample number, non-zero for
// the file's own samples, whose labels a short line must not leave out.
void compareSampleLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                         const std::vector<char>& fileHeld, const std::vector<int>& sampleNumbers,
                         const std::vector<Label>& speciesSampleLabels, datafile::LabelNotes& notes);

// The covariables' names, framed, to the print file and the screen.
void listCovariableNames(Engine& engine, const std::vector<Label>& labels);

}  // namespace engine
