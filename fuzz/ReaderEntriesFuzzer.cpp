// The data-file reader through both library entries, called as their callers call them:
// a probe for the sizes, then a call that reads the values, with blocks and an interaction
// chosen by the first byte of the input; the rest of the input is the data file.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "entries/graddat_api.h"
#include "Reach.h"

namespace {

constexpr int kSampleCapacity = 25000, kVarCapacity = 5000;
constexpr long long kMostValues = 2000000;  // a larger table is not worth a fuzzing run

struct Buffers {
  std::vector<char> message = std::vector<char>(512);
  std::vector<char> sampleA = std::vector<char>(4 * kSampleCapacity), sampleB = sampleA;
  std::vector<char> varA = std::vector<char>(4 * kVarCapacity), varB = varA;
};

void readWithGradDatC(int choice) {
  Buffers b;
  const char name[] = "fuzz.dta";
  int nSamples = 0, nVars = 0, nMask = 0, nBlocks = 0, readFlag = 0, blockFlag = 0, none = 0, valueCapacity = 0;
  const int sampleCapacity = kSampleCapacity, varCapacity = kVarCapacity;
  int first = 1, second = 2, mask = 1, block = 0, present = 0;
  float value = 0.0f;
  const auto call = [&](const int* interactions, const int* blocks, int* masks, float* values, int* blockOf,
                        int* presence) {
    return _GRADDAT(name, sizeof name - 1, b.message.data(), static_cast<int>(b.message.size()), &nSamples, &nVars,
                    &sampleCapacity, b.sampleA.data(), 0, b.sampleB.data(), 0, &varCapacity, b.varA.data(), 0,
                    b.varB.data(), 0, blocks, interactions, &first, &second, masks, &mask, blockOf, &nBlocks,
                    values, &valueCapacity, &readFlag, presence);
  };
  if (call(&none, &blockFlag, &nMask, &value, &block, &present) != 1) return;
  const long long cells = static_cast<long long>(nSamples) * (nVars + 1);
  if (nSamples <= 0 || nVars <= 0 || cells > kMostValues) return;
  // The data call: the values, present flags and (chosen) blocks over the first variable.
  const int interactions = nVars >= 2 && (choice & 1) ? 1 : 0;
  blockFlag = choice & 2 ? 1 : 0;
  nMask = blockFlag;
  readFlag = 1;
  valueCapacity = static_cast<int>(static_cast<long long>(nSamples) * (nVars + interactions));
  std::vector<float> values(static_cast<std::size_t>(valueCapacity));
  std::vector<int> presence(static_cast<std::size_t>(nSamples)), blockOf(static_cast<std::size_t>(nSamples));
  if (call(&interactions, &blockFlag, &nMask, values.data(), blockOf.data(), presence.data()) == 1) fuzzing::markReached();
}

void readWithGradDat(int choice) {
  Buffers b;
  char name[] = "fuzz.dta";
  int nSamples = 0, nVars = 0, nMask = 0, nBlocks = 0, none = 0;
  const int sampleCapacity = kSampleCapacity, varCapacity = kVarCapacity;
  int first = 1, second = 1, mask = 1;
  const int blockFlag = choice & 4 ? 1 : 0;
  nMask = blockFlag;
  std::vector<int> blockOf(kSampleCapacity);
  graddat(name, b.message.data(), &nSamples, &nVars, &sampleCapacity, b.sampleA.data(), b.sampleB.data(),
          &varCapacity, b.varA.data(), b.varB.data(), &blockFlag, &none, &first, &second, &nMask, &mask,
          blockOf.data(), &nBlocks, sizeof name - 1, static_cast<int>(b.message.size()), 0, 0, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzzing::freshFolder();
  fuzzing::writeFile("fuzz.dta", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  readWithGradDatC(data[0]);
  readWithGradDat(data[0]);
  return 0;
}
