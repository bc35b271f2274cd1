#pragma once
// The sizes and labels of a project's data files, which the CON file does not hold, and the
// permutation blocks that the block-defining covariables induce. Relative data-file names
// are found beside the project file.
#include <string>
#include <vector>

#include "project/ProjectDocument.h"

namespace gradwin {

// Reads every named data file whose labels the record does not hold yet, and checks the
// files against each other. A constrained analysis without environmental variables becomes
// its unconstrained form.
bool checkDataFiles(ProjectDocument& doc);

// The other file's sample labels against the species data's; missing gets the number of
// species samples that the other file lacks.
bool matchSampleNames(const std::vector<std::string>& speciesSamples, const std::vector<std::string>& otherSamples,
                      int& missing, MessageBoxes* boxes);

// The blocks of the block-defining covariables and the active samples in each.
bool computeBlocks(ProjectDocument& doc);

}  // namespace gradwin
