#pragma once
// The permutation design as the engine asks it, written once inside forward selection and
// once for the Monte Carlo test after the analysis; the two copies differ in three texts.
#include "project/ConLines.h"
#include "project/GradwinProjectSettings.h"

namespace gradwin {

enum class DesignCopy { ForwardSelection, MonteCarlo };

// A restricted design without covariable blocks is settled to one block.
void writeDesignBlock(ConLines& out, ProjectSettings& s, DesignCopy copy);

// The covariables to select when blocks are defined: the block-defining ones first, as the
// engine numbers the selected covariables, then every other one that is not deleted.
void writeCovarSelection(ConLines& out, const ProjectSettings& s);

// The number of permutations as the engine takes it: negative under the reduced model.
int signedPermutations(const ProjectSettings& s);

}  // namespace gradwin
