// The entry of libgraddat.so, for the front-end: the addresses first, then the texts'
// lengths. It keeps values in a work array of its own, only to find blocks, and leaves the
// caller's sample labels alone when the file is a solution file.
#include <type_traits>

#include "DefaultLabels.h"
#include "entries/EntryMessages.h"
#include "entries/ReaderEntry.h"
#include "entries/graddat_api.h"

// Callers look the entry up through the pointer type; it must match the prototype.
static_assert(std::is_same_v<decltype(&graddat), GradDatEntry>);

namespace {

constexpr readerentry::EntryBuild kFrontEndBuild{
    .incorrectCallMessage = nullptr,
    .coupletMessage = readerentry::messages::kCouplets,
    .valuesInWorkArray = true,
    .solutionKeepsSampleLabels = true,
    .sampleLabelDefault = datafile::shortDefaultSampleLabel,
};

}  // namespace

extern "C" int graddat(const char* fileName, char* message, int* nSamples, int* nVars, const int* sampleCapacity,
                       char* sampleLabelsA, char* sampleLabelsB, const int* varCapacity, char* varLabelsA,
                       char* varLabelsB, const int* blockFlag, const int* nInteractions, const int* interactionFirst,
                       const int* interactionSecond, int* nMask, const int* blockMask, int* blockOfSample,
                       int* nBlocks, int fileNameLength, int messageLength, int, int, int, int) {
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
      },
      kFrontEndBuild);
}
