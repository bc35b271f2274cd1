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

// The label blocks of a file, read together: its variables' labels (defaults, with a warning,
// when the block cannot be read), and its samples' up to the highest species sample number
// (none for a solution file, whose columns are the four axes). What the label lines hold that
// the labels do not take is added to notes.
struct FileLabels {
  std::vector<Label> columns;
  std::vector<Label> samples;
  bool samplesRead = false;
};
FileLabels readFileLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                          const VariableFile& file, const std::vector<int>& sampleNumbers,
                          datafile::LabelNotes& notes);

// The labels of the output variables (products included) from the file's.
std::vector<Label> outputLabels(std::vector<Label> columns, const VariableSelection& selection);

// Names the notes of both label blocks, then warns about the file's sample labels that differ
// from the species samples' labels (matched samples only: numbers above 0).
void compareSampleLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                         const FileLabels& labels, const std::vector<int>& sampleNumbers,
                         const std::vector<Label>& speciesSampleLabels, const datafile::LabelNotes& notes);

// The covariables' names, framed, to the print file and the screen.
void listCovariableNames(Engine& engine, const std::vector<Label>& labels);

}  // namespace engine
