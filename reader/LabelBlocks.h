#pragma once
// The label blocks that follow the data: variable labels, then sample labels, ten labels
// of 8 characters a line. A block that cannot be read gives way to default labels.
#include "DataFile.h"
#include "LineSource.h"

namespace datafile {

void readLabelBlocks(fmtio::LineSource& source, DataFileInfo& info, SampleLabelMaker sampleLabelDefault);

// Labels for a solution file: the four axes, and the sample labels its rows gave.
void setSolutionLabels(DataFileInfo& info);

}  // namespace datafile
