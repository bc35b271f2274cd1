#include "common/DataFileCall.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>

#include "DataFileReading.h"
#include "FileHeader.h"
#include "format/LineSource.h"
#include "datafilewriter/Printed.h"

namespace tools {
namespace {

constexpr int kMessageField = 512;
constexpr int kSampleCapacity = 25000;
constexpr int kVariableCapacity = 5000;
// Left in the first label when the file has no sample labels (the reader's contract).
constexpr unsigned char kNoLabelsMarker[4] = {0xF7, 0x7F, 0xEA, 0xAE};
// Whether the reader's message says the values did not fit the room given.
bool saysOutOfRoom(const std::string& message) {
  const std::string_view text(message);
  return text.substr(std::min(text.find_first_not_of(' '), text.size())) == "Data space exhausted reading data";
}
// Room any file gets: a small table whose lines were cut short by an editor still fits.
constexpr std::uint64_t kValuesOfASmallTable = 1 << 20;

// Whether the file is in condensed form, whose table holds far more values than its bytes.
bool isCondensed(const std::string& path) {
  fmtio::FileLineSource lines(path);
  datafile::FileHeader header;
  return datafile::readFileHeader(lines, header).empty() && header.form == datafile::DataForm::Condensed;
}

// The most rows a read of the file can store, of the `samples` that its probe reported: each
// stored row takes at least a line of the file (a sample number or a value, and its line end).
std::uint64_t rowsHeldBy(std::uint64_t bytes, int samples) {
  return std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(samples, 0)), bytes / 2 + 1);
}

std::string joinedLabel(const std::vector<char>& first, const std::vector<char>& second, int index) {
  const auto at = static_cast<std::ptrdiff_t>(index) * 4;
  std::string name(first.begin() + at, first.begin() + at + 4);
  name.append(second.begin() + at, second.begin() + at + 4);
  return name.substr(0, name.find('\0'));
}

}  // namespace

std::optional<DataFileCall> DataFileCall::prepare(GradDatDEntry reader, const std::string& path) {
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

bool DataFileCall::call(int& samples, int& variables, double* values, int valueCapacity, int readFlag, int* present) {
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
  double scratch = 0.0;
  return call(samples, variables, &scratch, 1, 0, nullptr);
}

bool DataFileCall::read(int& samples, int& variables, std::vector<double>& values, std::vector<int>& present) {
  std::fill(values.begin(), values.end(), 0.0);
  return call(samples, variables, values.data(), static_cast<int>(values.size()), 1, present.data());
}

DataFileCall::ValueRead DataFileCall::readValues(const std::string& path, int& samples, int& variables,
                                                 std::vector<double>& values, std::vector<int>& present) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::uint64_t bytes = error ? 0 : size;  // the read itself will say what is wrong with the file
  const std::uint64_t width = static_cast<std::uint64_t>(std::max(variables, 1));
  const std::uint64_t maxRows = rowsHeldBy(bytes, samples);
  const bool condensed = isCondensed(path);
  const std::uint64_t firstRows = std::max<std::uint64_t>(1, std::max(kValuesOfASmallTable, bytes) / width);
  std::uint64_t rows = std::min(maxRows, firstRows);
  for (;;) {
    // The reader counts the values in an int.
    if (rows * width > static_cast<std::uint64_t>(INT_MAX)) return ValueRead::OutOfMemory;
    try {
      values = std::vector<double>();  // the old room goes before the new is made
      values.assign(static_cast<std::size_t>(rows * width), 0.0);
    } catch (const std::bad_alloc&) {
      return ValueRead::OutOfMemory;
    }
    int samplesRead = samples, variablesRead = variables;
    const bool read = this->read(samplesRead, variablesRead, values, present);
    const bool outOfRoom = !read && rows < maxRows && saysOutOfRoom(message());
    if (outOfRoom && condensed) {
      rows = std::min(maxRows, rows * 2);
      continue;
    }
    if (outOfRoom) {
      const std::string text = formatting::printed("The file's %llu bytes cannot hold the values of %i samples X %i variables!",
                                                   static_cast<unsigned long long>(bytes), samples, variables);
      std::fill(message_.begin(), message_.end(), ' ');
      std::copy_n(text.begin(), std::min(text.size(), message_.size()), message_.begin());
      return ValueRead::Failed;
    }
    samples = samplesRead;
    variables = variablesRead;
    return read ? ValueRead::Read : ValueRead::Failed;
  }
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
