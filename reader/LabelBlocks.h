#pragma once
// The label blocks that follow the data: variable labels, then sample labels, ten labels
// of 8 characters a line. A block that cannot be read gives way to default labels.
#include <cstddef>
#include <string>
#include <vector>

#include "DataFile.h"
#include "LineSource.h"

namespace datafile {

// Reads labels.size() labels from the next lines, ten a line, each in its 8 columns. False,
// at the end of the file, when the lines run out. Labels are read by position, so text past
// the last label of a line (a name typed longer than 8 characters shifts the rest) is not read:
// the number of each such line is added to linesPastLabels.
bool readLabelBlock(fmtio::FileLineSource& source, std::vector<Label>& labels,
                    std::vector<std::size_t>& linesPastLabels);

// What the user is told of those lines.
std::string textPastLabelsWarning(const std::vector<std::size_t>& lines);

void readLabelBlocks(fmtio::FileLineSource& source, DataFileInfo& info, SampleLabelMaker sampleLabelDefault);

// Labels for a solution file: the four axes, and the sample labels its rows gave.
void setSolutionLabels(DataFileInfo& info);

}  // namespace datafile
