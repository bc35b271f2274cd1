#pragma once
// The call shared by both reader libraries: read one data file into the caller's arrays,
// never past the sizes the caller passed.
#include "DefaultLabels.h"

namespace readerentry {

// The arguments of one call as the caller passed them; a count gives the entries of the
// array it sizes. The in/out counts are written back on success.
struct EntryArguments {
  const char* fileName = nullptr;
  int fileNameLength = 0;
  char* message = nullptr;
  int messageLength = 0;
  int* nSamples = nullptr;  // in: entries of present and blockOfSample; out: highest sample number
  int* nVars = nullptr;     // in: tested, and sizes a work array; out: variables plus interactions
  int sampleCapacity = 0;   // label halves in sampleLabelsA and in sampleLabelsB
  char* sampleLabelsA = nullptr;
  char* sampleLabelsB = nullptr;
  int varCapacity = 0;  // label halves in varLabelsA and in varLabelsB
  char* varLabelsA = nullptr;
  char* varLabelsB = nullptr;
  int blockFlag = 0;
  int nInteractions = 0;
  const int* interactionFirst = nullptr;
  const int* interactionSecond = nullptr;
  int* nMask = nullptr;  // in: entries of blockMask; lowered to the variables plus interactions
  const int* blockMask = nullptr;
  int* blockOfSample = nullptr;
  int* nBlocks = nullptr;
  float* values = nullptr;  // the caller's value array, when the build has one
  double* exactValues = nullptr;  // or the values as written, for the entry in double precision
  int valueCapacity = 0;
  int readFlag = 0;
  int* present = nullptr;
};

// Where the two libraries differ.
struct EntryBuild {
  const char* incorrectCallMessage;  // refuses calls asking for values without sizes; null: no such test
  const char* coupletMessage;        // null: the reader's own wording
  bool valuesInWorkArray;            // values go to an array of the library's own, and only for blocks
  bool solutionKeepsSampleLabels;    // a solution file leaves the caller's sample labels as they were
  datafile::SampleLabelMaker sampleLabelDefault;
};

// 1 on success, with a blank message or a warning the user is to see; 0 with the reason in the
// caller's message.
int readForCaller(const EntryArguments& arguments, const EntryBuild& build);

}  // namespace readerentry
