#pragma once
// Calls of the reader library's entry _GRADDAT as the data tools make them: the file name in
// a blank-padded 260-character field, label room for 25,000 samples and 5,000 variables, no
// covariable blocks and no interactions.
#include <optional>
#include <string>
#include <vector>

#include "graddat_api.h"

namespace tools {

inline constexpr int kFileNameField = 260;

class DataFileCall {
 public:
  // Nothing when the path does not fit the name field or the label room cannot be made.
  static std::optional<DataFileCall> prepare(GradDatCEntry reader, const std::string& path);

  // Sizes and labels only.
  bool probe(int& samples, int& variables);
  // The values too, sample i in row i of `values` (zeroed first; room for the rows that the
  // file can hold, see rowsHeldBy); `present` gets one flag per sample number.
  bool read(int& samples, int& variables, std::vector<float>& values, std::vector<int>& present);

  // The most rows a read of the file can store, of the `samples` that its probe reported: each
  // stored row takes at least a line of the file (a sample number or a value, and its line
  // end), so a small file whose header claims a large table gets a small one.
  static int rowsHeldBy(const std::string& path, int samples);

  // The reader's message without its trailing blanks.
  std::string message() const;
  // "S<i>" when the file holds no sample labels, else the label cut at a zero byte.
  std::string sampleName(int index) const;
  std::string variableName(int index) const;

 private:
  explicit DataFileCall(GradDatCEntry reader) : reader_(reader) {}
  bool call(int& samples, int& variables, float* values, int valueCapacity, int readFlag, int* present);

  GradDatCEntry reader_;
  std::vector<char> fileName_;
  std::vector<char> message_;
  std::vector<char> sampleA_, sampleB_, variableA_, variableB_;
};

}  // namespace tools
