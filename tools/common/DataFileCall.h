#pragma once
// Calls of the reader library's entry _GRADDATD as the data tools make them, the values in
// double precision as the file writes them: the file name in
// a blank-padded 260-character field, label room for 25,000 samples and 5,000 variables, no
// covariable blocks and no interactions.
#include <optional>
#include <string>
#include <vector>

#include "entries/graddat_api.h"

namespace tools {

inline constexpr int kFileNameField = 260;

class DataFileCall {
 public:
  // Nothing when the path does not fit the name field or the label room cannot be made.
  static std::optional<DataFileCall> prepare(GradDatDEntry reader, const std::string& path);

  // Sizes and labels only.
  bool probe(int& samples, int& variables);

  enum class ValueRead { Read, Failed, OutOfMemory };
  // The values of the file at `path` whose probe reported `samples` x `variables`: sample i
  // in row i of `values`, one flag per sample number in `present` (sized by the caller). The
  // table is bounded by what the file's bytes can hold, never by the sizes it claims: a value
  // written in full or free form takes at least a byte (a line cut short or ended by "/" holds
  // none), so such a file gets room for as many values as it has bytes (and no less than a
  // small table's); a condensed file writes only its non-zero values, so its table grows,
  // read again, while the reader runs out of rows. A file whose values outrun its bytes fails
  // with a message saying so.
  ValueRead readValues(const std::string& path, int& samples, int& variables, std::vector<double>& values,
                       std::vector<int>& present);

  // The reader's message without its trailing blanks.
  std::string message() const;
  // "S<i>" when the file holds no sample labels, else the label cut at a zero byte.
  std::string sampleName(int index) const;
  std::string variableName(int index) const;

 private:
  explicit DataFileCall(GradDatDEntry reader) : reader_(reader) {}
  bool call(int& samples, int& variables, double* values, int valueCapacity, int readFlag, int* present);
  bool read(int& samples, int& variables, std::vector<double>& values, std::vector<int>& present);

  GradDatDEntry reader_;
  std::vector<char> fileName_;
  std::vector<char> message_;
  std::vector<char> sampleA_, sampleB_, variableA_, variableB_;
};

}  // namespace tools
