#pragma once
// The engine-wide state of the permutation tests of a run: the generator, the design that
// the last design dialogue filled, the permutation file it opened with the records the
// current test read from it, and the dialogue's answers that later questions offer as
// defaults.
#include "permutation/PermutationDesign.h"
#include "permutation/PermutationDraw.h"
#include "permutation/FilePermutations.h"
#include "permutation/PermutationFile.h"
#include "permutation/RandomNumbers.h"

namespace engine {

struct PermutationState {
  RandomNumbers random;
  PermutationDesign design;
  PermutationFile file;
  FilePermutations fileTest;
  DrawWork work;
  int type = 1;  // of permutation, 0-4
  int take = 1;  // the split-plot rule: take K, skip L
  int skip = 0;
  // The options word of each test (bit 0: leverage correction of the residuals).
  int canonicalOptions = 0;
  int selectionOptions = 0;
};

}  // namespace engine
