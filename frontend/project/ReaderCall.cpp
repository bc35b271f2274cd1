/*
 * Passes one read to the library's entry and turns its fixed-width text back into strings. A
 * refusal before the call returns 0 with its reason as the message. Otherwise the library fills
 * the label halves, counts and message, which the label and message readers only look at, so they
 * are called after run.
 */
#include "project/ReaderCall.h"

#include <cfenv>

#include "services/GradwinCannotText.h"

namespace gradwin {

ReaderCall::ReaderCall(int sampleCapacity, int varCapacity)
    : sampleA(static_cast<std::size_t>(sampleCapacity) * kHalf, ' '),
      sampleB(sampleA.size(), ' '),
      varA(static_cast<std::size_t>(varCapacity) * kHalf, ' '),
      varB(varA.size(), ' '),
      sampleCapacity_(sampleCapacity),
      varCapacity_(varCapacity),
      message_(kTextArea, ' ') {}

int ReaderCall::run(ReaderLibrary* reader, const std::string& path, int& nSamples, int& nVars, Blocks* blocks) {
  const platform::Outcome ready = reader ? reader->loaded() : platform::Outcome::failure("it was not loaded");
  if (!ready) {
    message_ = " " + cannotText("load the reader library", kReaderLibraryName, ready);
    return 0;
  }
  if (path.size() > static_cast<std::size_t>(kTextArea)) {
    message_ = " File name longer than 512 characters";
    return 0;
  }
  std::string fileName = path;
  // A path of exactly 512 characters fits with no blank after it.
  fileName.resize(kTextArea, ' ');
  Blocks none;
  // With no blocks asked for, one entry keeps this array's address from being null.
  none.blockOfSample.assign(1, 0);
  Blocks& b = blocks ? *blocks : none;
  int blockFlag = blocks ? 1 : 0;
  int nInteractions = static_cast<int>(b.first.size());
  int nMask = static_cast<int>(b.mask.size());
  std::fenv_t ownSettings;
  std::fegetenv(&ownSettings);
  int result = 0;
  try {
    // The six lengths at the end follow the order of the text arguments: file name, message, then
    // four label halves.
    result = reader->entry()(fileName.data(), message_.data(), &nSamples, &nVars, &sampleCapacity_, sampleA.data(),
                             sampleB.data(), &varCapacity_, varA.data(), varB.data(), &blockFlag, &nInteractions,
                             b.first.data(), b.second.data(), &nMask, b.mask.data(), b.blockOfSample.data(),
                             &b.nBlocks, kTextArea, kTextArea, kHalf, kHalf, kHalf, kHalf);
  } catch (...) {
    result = 0;  // a failed read, with the message as the library left it
  }
  // The library may leave floating-point settings of its own behind.
  std::fesetenv(&ownSettings);
  return result;
}

std::string ReaderCall::message() const {
  const auto last = message_.find_last_not_of(' ');
  // An all-blank message gives one blank, not an empty string.
  return message_.substr(0, last == std::string::npos ? 1 : last + 1);
}

std::string ReaderCall::label(const std::vector<char>& a, const std::vector<char>& b, std::size_t i) {
  // Labels are packed without separators: i = 2 takes characters 8 to 11 of each half.
  return std::string(&a[i * kHalf], kHalf) + std::string(&b[i * kHalf], kHalf);
}

}  // namespace gradwin
