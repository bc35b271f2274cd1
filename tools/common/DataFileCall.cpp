#include "DataFileCall.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>

namespace tools {
namespace {

constexpr int kMessageField = 512;
constexpr int kSampleCapacity = 25000;
constexpr int kVariableCapacity = 5000;
// Left in the first label when the file has no sample labels (the reader's contract).
constexpr unsigned char kNoLabelsMarker[4] = {0xF7, 0x7F, 0xEA, 0xAE};

std::string joinedLabel(const std::vector<char>& first, const std::vector<char>& second, int index) {
  const auto at = static_cast<std::ptrdiff_t>(index) * 4;
  std::string name(first.begin() + at, first.begin() + at + 4);
  name.append(second.begin() + at, second.begin() + at + 4);
  return name.substr(0, name.find('\0'));
}

}  // namespace

std::optional<DataFileCall> DataFileCall::prepare(GradDatCEntry reader, const std::string& path) {
  if (path.size() > static_cast<std::size_t>(kFileNameField)) return std::nullopt;
  DataFileCall call(reader);
  try {
    call.fileName_.assign(kFileNameField, ' ');
    std::copy(path.begin(), path.end(), call.fileName_.begin());
    call.message_.assign(kMessageField, ' ');
    call.sampleA_.assign(kSampleCapacity * 4, ' ');
    call.sampleB_.assign(kSampleCapacity * 4, ' ');
    call.variableA_.assign(kVariableCapacity * 4, ' ');
    call.variableB_.assign(kVariableCapacity * 4, ' ');
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return call;
}

bool DataFileCall::call(int& samples, int& variables, float* values, int valueCapacity, int readFlag, int* present) {
  std::memcpy(sampleA_.data(), kNoLabelsMarker, 4);
  const int sampleCapacity = kSampleCapacity, variableCapacity = kVariableCapacity;
  const int blockFlag = 0, interactions = 0, interactionFactor = 0, blockMask = 0;
  int mask = 0, blockOfSample = 0, blocks = 0;
  return reader_(fileName_.data(), kFileNameField, message_.data(), kMessageField, &samples, &variables,
                 &sampleCapacity, sampleA_.data(), static_cast<int>(sampleA_.size()), sampleB_.data(),
                 static_cast<int>(sampleB_.size()), &variableCapacity, variableA_.data(),
                 static_cast<int>(variableA_.size()), variableB_.data(), static_cast<int>(variableB_.size()),
                 &blockFlag, &interactions, &interactionFactor, &interactionFactor, &mask, &blockMask, &blockOfSample,
                 &blocks, values, &valueCapacity, &readFlag, present ? present : &blockOfSample) == 1;
}

bool DataFileCall::probe(int& samples, int& variables) {
  samples = 0;
  variables = 0;
  float scratch = 0.0f;
  return call(samples, variables, &scratch, 1, 0, nullptr);
}

bool DataFileCall::read(int& samples, int& variables, std::vector<float>& values, std::vector<int>& present) {
  std::fill(values.begin(), values.end(), 0.0f);
  return call(samples, variables, values.data(), static_cast<int>(values.size()), 1, present.data());
}

int DataFileCall::rowsHeldBy(const std::string& path, int samples) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error) return samples;  // the read itself will say what is wrong with the file
  return static_cast<int>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(std::max(samples, 0)), bytes / 2 + 1));
}

std::string DataFileCall::message() const {
  std::string text(message_.begin(), message_.end());
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string DataFileCall::sampleName(int index) const {
  if (std::memcmp(sampleA_.data(), kNoLabelsMarker, 4) == 0) return "S" + std::to_string(index + 1);
  return joinedLabel(sampleA_, sampleB_, index);
}

std::string DataFileCall::variableName(int index) const { return joinedLabel(variableA_, variableB_, index); }

}  // namespace tools
