#pragma once
// The engine's labels: its own defaults for files without label blocks.
#include "Label.h"

namespace engine {

using datafile::Label;

// Species and samples: the word and the number in four columns ("SPEC   1"); from 10000
// on the word's first three letters, the ten-thousands digit and four digits ("SPE12345").
Label defaultSpeciesLabel(int number);
Label defaultSampleLabel(int number);
// Explanatory variables, by the number of variables in the file: V and two columns below
// 100 variables, V and three below 999, else four columns and " VAR".
Label defaultVariableLabel(int number, int nVariables);

}  // namespace engine
