#pragma once
// Writing a labelled table as a data file, in full or condensed format, with a value field
// wide enough for the largest value. The text goes to a file saved through a temporary file.
#include <functional>
#include <string>
#include <vector>

#include "files/SafeFileWriter.h"

namespace datafile {

// The precision the values were read in, which their text keeps: single for values read from
// a data file, double for values read from text.
enum class Precision { Single, Double };

struct TableToWrite {
  int samples = 0;
  int variables = 0;
  const std::vector<std::string>* variableNames = nullptr;
  const std::vector<std::string>* sampleNames = nullptr;
  std::function<double(int sample, int variable)> value;
  Precision precision = Precision::Single;
};

// The usual precision of the suite's data files.
inline constexpr int kUsualDecimals = 5;

// The value field: c digits before the decimal point by the width rule (from the natural
// logarithm of the largest absolute value), and the decimals every value of the table gets:
// 5, or as many as the table's most demanding value needs to read back unchanged (each value
// is written as the shortest decimal that reads back as the same value). The width is c + 3
// + decimals (a blank, the sign and the point): c + 8 with 5 decimals.
struct ValueField {
  int digits = 1;  // before the decimal point
  int decimals = kUsualDecimals;
  int width = 9;
};

// The field for the table's values; an error text instead when a value is not a finite
// number.
std::string valueFieldFor(const TableToWrite& table, ValueField& field);

// Full format: the title line, the format line with `perLine` = 74 / width values a line,
// the number of variables, one record per sample numbered from 1, the closing record and
// the labels. An error text (and nothing written) when the field is wider than a line.
std::string writeFullFormat(platform::SafeFileWriter& out, const std::string& title, const TableToWrite& table,
                            const ValueField& field);

// Condensed format: the non-zero values of each sample as couplets of variable number and
// value, as many to a record as 80 columns take. Every sample gets a record and the last
// variable appears, so the file reads back with the table's own size.
std::string writeCondensedFormat(platform::SafeFileWriter& out, const std::string& title, const TableToWrite& table,
                                 const ValueField& field);

}  // namespace datafile
