// The entry of libgraddatc.so, for the graphing program and the data tools: every argument by
// address, each text followed by its length, the values in the caller's array.
#include <type_traits>

#include "DefaultLabels.h"
#include "entries/EntryMessages.h"
#include "entries/ReaderEntry.h"
#include "entries/graddat_api.h"

// Callers look the entry up through the pointer type; it must match the prototype.
static_assert(std::is_same_v<decltype(&_GRADDAT), GradDatCEntry>);

namespace {

constexpr readerentry::EntryBuild kByAddressBuild{
    .incorrectCallMessage = readerentry::messages::kIncorrectCall,
    .coupletMessage = nullptr,
    .valuesInWorkArray = false,
    .solutionKeepsSampleLabels = false,
    .sampleLabelDefault = datafile::defaultSampleLabel,
};

}  // namespace

extern "C" int _GRADDAT(const char* fileName, int fileNameLength, char* message, int messageLength, int* nSamples,
                        int* nVars, const int* sampleCapacity, char* sampleLabelsA, int, char* sampleLabelsB, int,
                        const int* varCapacity, char* varLabelsA, int, char* varLabelsB, int, const int* blockFlag,
                        const int* nInteractions, const int* interactionFirst, const int* interactionSecond,
                        int* nMask, const int* blockMask, int* blockOfSample, int* nBlocks, float* values,
                        const int* valueCapacity, const int* readFlag, int* present) {
  return readerentry::readForCaller(
      {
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
          .values = values,
          .valueCapacity = *valueCapacity,
          .readFlag = *readFlag,
          .present = present,
      },
      kByAddressBuild);
}
