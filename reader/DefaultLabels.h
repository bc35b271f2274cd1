#pragma once
// Labels that stand in when a file's label block is missing or unreadable.
#include "Label.h"

namespace datafile {

// V and the number in 2 columns below 100 variables, in 3 below 1000, else the number in
// 4 columns and "VAR".
Label defaultVariableLabel(int number, int nVariables);
// "SAMP" and the number in 4 columns below sample 10000, else "SAM" and 5 columns.
Label defaultSampleLabel(int number, int highestSample);
// S and the number in 2 columns below sample 100, in 3 below 1000, else the number in 4
// columns and "SAM": the front-end's library shows sample labels in this shorter style.
Label shortDefaultSampleLabel(int number, int highestSample);

using SampleLabelMaker = Label (*)(int number, int highestSample);

}  // namespace datafile
