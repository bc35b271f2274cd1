#pragma once
// What the three forms of a data file share: field widths fitted to the table, number
// editing, the header lines and the label blocks.
#include <ostream>
#include <string>
#include <string_view>

#include "generator/Table.h"

namespace gradgen {

inline constexpr int kRecordColumns = 80;
inline constexpr int kLabelWidth = 8;
inline constexpr int kLabelsPerLine = 10;

// Each width leaves at least one blank before the digits, so fields never touch and the
// free form can use the same editing.
struct Widths {
  int sample;    // I field of the sample number
  int variable;  // I field of a variable number (condensed form)
  int value;     // F field of a value
};

Widths widthsFor(const Table& table);

// Values per line of the full and free forms: ten, or fewer when ten would pass column 80.
int valuesPerLine(const Widths& widths);

// "F6.1" for the table's values.
std::string realDescriptor(const Table& table, const Widths& widths);

// The value right-aligned in at least `width` columns with `decimals` digits after the point.
// snprintf edits it; the program leaves the "C" locale in force, so the point is a point
// whatever the user's locale.
std::string fixed(double value, int width, int decimals);

// Collects text and hands it to the stream in large blocks.
class Output {
 public:
  explicit Output(std::ostream& stream) : stream_(stream) {}
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void integer(long value, int width);
  void real(double value, int width, int decimals) { buffer_ += fixed(value, width, decimals); }
  void text(std::string_view text) { buffer_ += text; }
  void endLine();
  void flush();

 private:
  std::ostream& stream_;
  std::string buffer_;
};

// Title (cut at column 80), format line and count line.
void writeHeader(Output& out, const Table& table, std::string_view format, std::string_view count);

// Variable labels, then sample labels, ten 8-character labels per line.
void writeLabels(Output& out, const Table& table);

}  // namespace gradgen
