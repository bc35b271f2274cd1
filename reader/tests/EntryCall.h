#pragma once
// One call of a reader entry as the suite's programs make it: through the library loaded with
// dlopen, every argument by address, every array made just before the call exactly as large
// as the count or capacity passed for it.
#include <string>
#include <vector>

#include "tests/GuardedArray.h"

namespace entrytest {

enum class Entry { C, FrontEnd };  // _GRADDAT of libgraddatc.so, graddat of libgraddat.so

const char* entryName(Entry entry);

inline constexpr char kLabelFill = '~';  // what the label arrays hold before a call
inline constexpr float kValueFill = -999.0f;

struct EntryCall {
  // Passed.
  std::string fileName;
  int fileNameArea = 512;  // the name goes in a blank-padded area of this many characters
  int messageLength = 512;
  int nSamples = 0;
  int nVars = 0;
  int sampleCapacity = 25000;
  int varCapacity = 5000;
  int blockFlag = 0;
  int nInteractions = 0;
  std::vector<int> interactionFirst;  // at least nInteractions entries each
  std::vector<int> interactionSecond;
  std::vector<int> blockMask;  // passed with its size as the mask count
  int valueCapacity = 1;
  int readFlag = 0;

  // Given back.
  int result = -1;
  int nMask = 0;
  int nBlocks = -1;
  GuardedArray<char> message, sampleLabelsA, sampleLabelsB, varLabelsA, varLabelsB;
  GuardedArray<int> blockOfSample, present;
  GuardedArray<float> values;

  // The message without its leading blank and its padding.
  std::string messageText() const;
  std::string sampleLabel(int number) const;
  std::string variableLabel(int number) const;
  // Variable v (from 1) of row r (from 0), rows being nVars wide.
  float value(int row, int variable) const;
  // False when the entry wrote past any array.
  bool guardsIntact() const;
};

void call(Entry entry, EntryCall& c);

// A probe: sizes and labels only, with the capacities the programs pass.
EntryCall probe(Entry entry, const std::string& path);
// The data call of _GRADDAT with the sizes a probe returned.
EntryCall dataCall(const std::string& path, const EntryCall& probe);

std::string examplePath(const char* name);

}  // namespace entrytest
