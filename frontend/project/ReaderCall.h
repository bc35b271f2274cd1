#pragma once
// The caller's side of one call of the reader library: the blank-padded file name and
// message areas and the label halves, which exist only for the call.
#include <string>
#include <vector>

#include "project/GradwinReaderLibrary.h"

namespace gradwin {

class ReaderCall {
 public:
  static constexpr int kTextArea = 512;
  static constexpr int kHalf = 4;

  // Allocates the label areas (std::bad_alloc when there is no room).
  ReaderCall(int sampleCapacity, int varCapacity);

  // What a call asks for beyond sizes and labels: blocks of the masked variables, with
  // interaction variables of the 1-based factor pairs.
  struct Blocks {
    std::vector<int> first, second;
    std::vector<int> mask;
    std::vector<int> blockOfSample;  // in: one entry per sample number
    int nBlocks = 0;
  };

  // 1 on success; counts are in/out as the library takes them. A path too long for the file
  // name area is refused with a message, never cut.
  int run(ReaderLibrary* reader, const std::string& path, int& nSamples, int& nVars, Blocks* blocks = nullptr);

  // Label i (from 0) of the samples or variables: its two halves.
  std::string sampleLabel(std::size_t i) const { return label(sampleA, sampleB, i); }
  std::string varLabel(std::size_t i) const { return label(varA, varB, i); }

  // The library's message: trailing blanks removed, the first character kept.
  std::string message() const;

  std::vector<char> sampleA, sampleB, varA, varB;

 private:
  static std::string label(const std::vector<char>& a, const std::vector<char>& b, std::size_t i);

  int sampleCapacity_, varCapacity_;
  std::string message_;
};

}  // namespace gradwin
