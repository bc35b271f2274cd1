#include "SourceData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Allocation.h"
#include "CalculationStop.h"
#include "Printed.h"

namespace distord {
namespace {

constexpr int kFileNameField = 260;
constexpr int kMessageField = 512;
constexpr int kSampleCapacity = 25000;
constexpr int kVariableCapacity = 5000;
constexpr unsigned char kNoLabelsMarker[4] = {0xF7, 0x7F, 0xEA, 0xAE};

std::string trimmedMessage(const std::vector<char>& field) {
  std::string text(field.begin(), field.end());
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The reader's two calls share everything but the sizes, the values and the flags.
struct ReaderCall {
  explicit ReaderCall(GradDatCEntry entry) : reader(entry) {}

  GradDatCEntry reader;
  std::vector<char> fileName = std::vector<char>(kFileNameField, ' ');
  std::vector<char> message = std::vector<char>(kMessageField, ' ');
  std::vector<char> sampleA, sampleB, variableA, variableB;

  bool run(int& samples, int& variables, std::vector<float>& values, int readFlag, std::vector<int>& present) {
    const int sampleCapacity = kSampleCapacity, variableCapacity = kVariableCapacity;
    const int blockFlag = 0, interactions = 0, interactionFactor = 0, blockMask = 0;
    int mask = 0, blockOfSample = 0, blocks = 0;
    const int valueCapacity = static_cast<int>(values.size());
    return reader(fileName.data(), kFileNameField, message.data(), kMessageField, &samples, &variables,
                  &sampleCapacity, sampleA.data(), static_cast<int>(sampleA.size()), sampleB.data(),
                  static_cast<int>(sampleB.size()), &variableCapacity, variableA.data(),
                  static_cast<int>(variableA.size()), variableB.data(), static_cast<int>(variableB.size()),
                  &blockFlag, &interactions, &interactionFactor, &interactionFactor, &mask, &blockMask,
                  &blockOfSample, &blocks, values.data(), &valueCapacity, &readFlag,
                  present.empty() ? &blockOfSample : present.data()) == 1;
  }

  std::string sampleName(int sample) const {
    if (std::memcmp(sampleA.data(), kNoLabelsMarker, 4) == 0) return "S" + std::to_string(sample + 1);
    const auto at = static_cast<std::size_t>(sample) * 4;
    std::string name(sampleA.begin() + static_cast<std::ptrdiff_t>(at), sampleA.begin() + static_cast<std::ptrdiff_t>(at + 4));
    name.append(sampleB.begin() + static_cast<std::ptrdiff_t>(at), sampleB.begin() + static_cast<std::ptrdiff_t>(at + 4));
    return name.substr(0, name.find('\0'));
  }
};

}  // namespace

SampleTable readSourceData(const std::string& path, GradDatCEntry reader) {
  ReaderCall call(reader);
  // The reader takes the name from a fixed field: a longer path is refused, never cut.
  if (path.size() > static_cast<std::size_t>(kFileNameField))
    throw CalculationStop(printed("The path of the input file is longer than %i characters!", kFileNameField));
  std::copy(path.begin(), path.end(), call.fileName.begin());
  try {
    call.sampleA.assign(kSampleCapacity * 4, ' ');
    call.sampleB.assign(kSampleCapacity * 4, ' ');
    call.variableA.assign(kVariableCapacity * 4, ' ');
    call.variableB.assign(kVariableCapacity * 4, ' ');
  } catch (const std::bad_alloc&) {
    throw CalculationStop("");
  }
  std::memcpy(call.sampleA.data(), kNoLabelsMarker, 4);

  int samples = 0, variables = 0;
  std::vector<float> scratch(1, 0.0f);
  std::vector<int> noPresence;
  if (!call.run(samples, variables, scratch, 0, noPresence))
    throw CalculationStop("Error reading source datafile:\r\n" + trimmedMessage(call.message));
  if (variables < 2 || samples < 3)
    throw CalculationStop(printed("Data too small (%i samples X %i variables)!", samples, variables));

  SampleTable table;
  table.samples = samples;
  table.species = variables;
  try {
    table.names.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) table.names.push_back(call.sampleName(i));
  } catch (const std::bad_alloc&) {
    throw CalculationStop("Out of memory allocating space for sample names!");
  }

  // The reader counts the values in an int.
  if (static_cast<long long>(samples) * variables > INT_MAX)
    throw CalculationStop("Out of memory allocating space for data(1)!");
  table.values = zeroedArray<float>(static_cast<std::size_t>(samples), static_cast<std::size_t>(variables),
                                    "Out of memory allocating space for data(1)!");
  std::vector<int> present = zeroedArray<int>(static_cast<std::size_t>(samples), 1, "Out of memory allocating space for data(2)!");
  int samplesAgain = samples, variablesAgain = variables;
  if (!call.run(samplesAgain, variablesAgain, table.values, 1, present))
    throw CalculationStop("Error parsing data the second time:\r\n" + trimmedMessage(call.message));
  if (samplesAgain != samples || variablesAgain != variables)
    throw CalculationStop("Error parsing data the second time:\r\n" +
                          printed("the file now holds %i samples and %i variables", samplesAgain, variablesAgain) +
                          printed(", not %i and %i!", samples, variables));
  // The reader stores the rows of the samples it finds one after another: with a gap in the
  // sample numbers, row i would not be sample i.
  const auto missing = std::count(present.begin(), present.end(), 0);
  if (missing > 0)
    throw CalculationStop(printed("The sequence of samples is not contiguous, with %i samples missing\r\n"
                                  "Distord cannot analyse such a datafile!",
                                  static_cast<int>(missing)));
  return table;
}

}  // namespace distord
