#pragma once
// The engine's labels: its own defaults for files without label blocks, the labels of
// product variables, and the reading of a label block.
#include <string>
#include <string_view>
#include <vector>

#include "Label.h"
#include "LabelBlocks.h"
#include "LineSource.h"

namespace engine {

class Engine;
using datafile::Label;

// Species and samples: the word and the number in four columns ("SPEC   1"); from 10000
// on the word's first three letters, the ten-thousands digit and four digits ("SPE12345").
Label defaultSpeciesLabel(int number);
Label defaultSampleLabel(int number);
// Explanatory variables, by the number of variables in the file: V and two columns below
// 100 variables, V and three below 999, else four columns and " VAR".
Label defaultVariableLabel(int number, int nVariables);

// Reads labels.size() labels, ten a line of 8 characters, as the reader does. False at an end
// of file. What the lines hold that the labels do not take (text past their last label, a
// character cut at a label's end, labels a short line leaves blank) is named in a warning on
// the screen and in the print file.
bool readLabelBlock(Engine& engine, fmtio::FileLineSource& source, std::vector<Label>& labels,
                    const std::string& fileName, datafile::BlankLabels blank = datafile::BlankLabels::Named);

}  // namespace engine
