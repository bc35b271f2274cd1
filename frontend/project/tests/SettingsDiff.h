/*
 * Compares two project records field by field and returns the names of the fields that differ, so
 * a failed test can say where the records part. One macro both compares and names a field, and the
 * list of its uses fixes which fields are covered and their order in the text.
 */
#pragma once
// The names of the fields in which two project records differ, for test messages.
#include <string>

#include "project/GradwinProjectSettings.h"

namespace fakes {

// Equal records give an empty string. Records that differ in logA and seed1 give " logA seed1": a
// space leads each name, so the text can follow other words directly.
inline std::string differences(const gradwin::ProjectSettings& a, const gradwin::ProjectSettings& b) {
  std::string out;
#define GRADWIN_FIELD(f) \
  if (!(a.f == b.f)) out += " " #f;
  // A field added to the record must be added here too, or two records can differ in it unnoticed.
  GRADWIN_FIELD(speciesFile) GRADWIN_FIELD(envFile) GRADWIN_FIELD(covarFile) GRADWIN_FIELD(supplFile)
  GRADWIN_FIELD(solFile) GRADWIN_FIELD(printFile) GRADWIN_FIELD(nSpecies) GRADWIN_FIELD(nSamples) GRADWIN_FIELD(nEnv)
  GRADWIN_FIELD(nCovar)
  GRADWIN_FIELD(nSuppl) GRADWIN_FIELD(nEnvMissing) GRADWIN_FIELD(sampleNames) GRADWIN_FIELD(speciesNames)
  GRADWIN_FIELD(envNames) GRADWIN_FIELD(covarNames) GRADWIN_FIELD(supplNames) GRADWIN_FIELD(analysisType)
  GRADWIN_FIELD(hybridAxes) GRADWIN_FIELD(deleteChoices) GRADWIN_FIELD(weightChoices)
  GRADWIN_FIELD(interactionChoices) GRADWIN_FIELD(supplementChoices) GRADWIN_FIELD(delSamples)
  GRADWIN_FIELD(delSpecies) GRADWIN_FIELD(delEnv) GRADWIN_FIELD(delCovar) GRADWIN_FIELD(delSuppl)
  GRADWIN_FIELD(envProducts) GRADWIN_FIELD(covarProducts) GRADWIN_FIELD(supplProducts) GRADWIN_FIELD(supplSamples)
  GRADWIN_FIELD(supplSpecies) GRADWIN_FIELD(transformation) GRADWIN_FIELD(logA) GRADWIN_FIELD(logC)
  GRADWIN_FIELD(couplets) GRADWIN_FIELD(sampleWeights) GRADWIN_FIELD(speciesWeights) GRADWIN_FIELD(scalingCode)
  GRADWIN_FIELD(speciesCentring) GRADWIN_FIELD(sampleCentring) GRADWIN_FIELD(downweightRare)
  GRADWIN_FIELD(forwardSelection) GRADWIN_FIELD(permutationTest) GRADWIN_FIELD(autoSelection) GRADWIN_FIELD(bestK)
  GRADWIN_FIELD(acceptedVariables) GRADWIN_FIELD(stepAnswers) GRADWIN_FIELD(answersBeforeEnd)
  GRADWIN_FIELD(detrending) GRADWIN_FIELD(nPermutations) GRADWIN_FIELD(reducedModel) GRADWIN_FIELD(mcTestType)
  GRADWIN_FIELD(permutationFile) GRADWIN_FIELD(seed1) GRADWIN_FIELD(seed2) GRADWIN_FIELD(leverageSeeds)
  GRADWIN_FIELD(blockCovar) GRADWIN_FIELD(nBlocks) GRADWIN_FIELD(blockSizes) GRADWIN_FIELD(permutationType)
  GRADWIN_FIELD(restrictionType) GRADWIN_FIELD(sameBlocks) GRADWIN_FIELD(blockRestrictions) GRADWIN_FIELD(resultCodes)
#undef GRADWIN_FIELD
  return out;
}

}  // namespace fakes
