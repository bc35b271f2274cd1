// The entries of libgraddatc.so: every argument by address, each text followed by its length,
// the values in the caller's array, in single precision (_GRADDAT, for the graphing program and
// outside callers) or double (_GRADDATD, for the data tools).
#include <type_traits>

#include "DefaultLabels.h"
#include "entries/EntryMessages.h"
#include "entries/ReaderEntry.h"
#include "entries/graddat_api.h"

// Callers look the entry up through the pointer type; it must match the prototype.
static_assert(std::is_same_v<decltype(&_GRADDAT), GradDatCEntry>);
// A prototype that drifts from the pointer type stops the build here, instead of letting a
// looked-up call pass its arguments wrongly.
static_assert(std::is_same_v<decltype(&_GRADDATD), GradDatDEntry>);

namespace {

// With incorrectCallMessage set, a call that asks for values or blocks while *nSamples or *nVars
// is 0 or less is refused before the file is read. valuesInWorkArray being false sends the rows to
// the caller's own array, bounded by valueCapacity, and a solution file has its sample labels
// written too.
constexpr readerentry::EntryBuild kByAddressBuild{
    .incorrectCallMessage = readerentry::messages::kIncorrectCall,
    .coupletMessage = nullptr,
    .valuesInWorkArray = false,
    .solutionKeepsSampleLabels = false,
    .sampleLabelDefault = datafile::defaultSampleLabel,
};

// Gathers what both entries share and leaves out the value array, whose element type differs. The
// capacities, flags and interaction count are dereferenced here, outside the try block of
// readForCaller, so those pointers must be valid even for a call that wants no values. nSamples,
// nVars, nMask and nBlocks stay pointers because results are written back through them.
readerentry::EntryArguments byAddress(const char* fileName, int fileNameLength, char* message, int messageLength,
                                     int* nSamples, int* nVars, const int* sampleCapacity, char* sampleLabelsA,
                                     char* sampleLabelsB, const int* varCapacity, char* varLabelsA, char* varLabelsB,
                                     const int* blockFlag, const int* nInteractions, const int* interactionFirst,
                                     const int* interactionSecond, int* nMask, const int* blockMask,
                                     int* blockOfSample, int* nBlocks, const int* valueCapacity, const int* readFlag,
                                     int* present) {
  // Designated initializers must follow the order in which EntryArguments declares its fields, so
  // a field moved there has to move here. values and exactValues are not named and keep their null
  // defaults until the entry sets one.
  return {
      .fileName = fileName,
      .fileNameLength = fileNameLength,
      .message = message,
      .messageLength = messageLength,
      .nSamples = nSamples,
      .nVars = nVars,
      .sampleCapacity = *sampleCapacity,
      .sampleLabelsA = sampleLabelsA,
      .sampleLabelsB = sampleLabelsB,
      .varCapacity = *varCapacity,
      .varLabelsA = varLabelsA,
      .varLabelsB = varLabelsB,
      .blockFlag = *blockFlag,
      .nInteractions = *nInteractions,
      .interactionFirst = interactionFirst,
      .interactionSecond = interactionSecond,
      .nMask = nMask,
      .blockMask = blockMask,
      .blockOfSample = blockOfSample,
      .nBlocks = nBlocks,
      .valueCapacity = *valueCapacity,
      .readFlag = *readFlag,
      .present = present,
  };
}

}  // namespace

// The unnamed int after each label array is its text length; it holds a place in the argument list
// and is not used, since the capacities bound the labels. With C linkage the symbol carries no
// parameter types, so a changed order would still link with old callers and misread their
// arguments.
extern "C" int _GRADDAT(const char* fileName, int fileNameLength, char* message, int messageLength, int* nSamples,
                        int* nVars, const int* sampleCapacity, char* sampleLabelsA, int, char* sampleLabelsB, int,
                        const int* varCapacity, char* varLabelsA, int, char* varLabelsB, int, const int* blockFlag,
                        const int* nInteractions, const int* interactionFirst, const int* interactionSecond,
                        int* nMask, const int* blockMask, int* blockOfSample, int* nBlocks, float* values,
                        const int* valueCapacity, const int* readFlag, int* present) {
  readerentry::EntryArguments arguments =
      byAddress(fileName, fileNameLength, message, messageLength, nSamples, nVars, sampleCapacity, sampleLabelsA,
                sampleLabelsB, varCapacity, varLabelsA, varLabelsB, blockFlag, nInteractions, interactionFirst,
                interactionSecond, nMask, blockMask, blockOfSample, nBlocks, valueCapacity, readFlag, present);
  // exactValues stays null, which makes readIntoCaller take the float path. valueCapacity counts
  // single values, not rows: 20 rows of 3 variables and 1 interaction need 20 * 4 = 80.
  arguments.values = values;
  return readerentry::readForCaller(arguments, kByAddressBuild);
}

// Takes the same argument list as _GRADDAT except for the double array, so a change to one list
// belongs in the other as well.
extern "C" int _GRADDATD(const char* fileName, int fileNameLength, char* message, int messageLength, int* nSamples,
                         int* nVars, const int* sampleCapacity, char* sampleLabelsA, int, char* sampleLabelsB, int,
                         const int* varCapacity, char* varLabelsA, int, char* varLabelsB, int, const int* blockFlag,
                         const int* nInteractions, const int* interactionFirst, const int* interactionSecond,
                         int* nMask, const int* blockMask, int* blockOfSample, int* nBlocks, double* values,
                         const int* valueCapacity, const int* readFlag, int* present) {
  readerentry::EntryArguments arguments =
      byAddress(fileName, fileNameLength, message, messageLength, nSamples, nVars, sampleCapacity, sampleLabelsA,
                sampleLabelsB, varCapacity, varLabelsA, varLabelsB, blockFlag, nInteractions, interactionFirst,
                interactionSecond, nMask, blockMask, blockOfSample, nBlocks, valueCapacity, readFlag, present);
  // A non-null exactValues is what selects the double path in readIntoCaller, ahead of the test
  // for a work array.
  arguments.exactValues = values;
  return readerentry::readForCaller(arguments, kByAddressBuild);
}
