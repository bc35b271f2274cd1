#pragma once
// What a read that succeeds passed over, in words for the user: every reader of data files
// (the reader and the engine) tells it alike.
#include <cstddef>
#include <string>
#include <vector>

#include "format/FormatReader.h"
#include "format/LineSource.h"
#include "format/ListReader.h"

namespace datafile {

// The items a warning names before it counts the rest ("a, b, c, d, e and 2 more").
inline constexpr std::size_t kListedItems = 5;

// "12/05" on line 4: text of a line as the user wrote it, cut between characters when long.
std::string quotedOnLine(const std::string& text, std::size_t line);

// Where a record's read failed, for its message: the line it could not read, or where the
// file ends.
std::string whereReadStopped(const fmtio::FileLineSource& source, fmtio::ReadStatus status);

// Values written on a free-format line after the last value of a sample: each sample begins
// on a new line, so the rest of the line is not read (a sample number written at the start
// of each line shifts every value and drops the last). And a "/" that ends a sample's values
// early (the rest read as 0) with text behind it on its line (a date such as 12/05): that text
// is not read either.
class ValuesPastSamples {
 public:
  // Reads one sample's values and notes what its last line holds past them.
  fmtio::ReadStatus read(fmtio::FileLineSource& source, const fmtio::InputList& items);
  // Empty when no line held more.
  std::string warning(int valuesPerSample) const;

 private:
  std::vector<std::string> pastLines_;
  std::vector<std::string> slashLines_;
};

// Text on a record's lines past the columns its format reads: values written beyond what the
// format describes are not read.
class TextPastFormat {
 public:
  // Reads one record group under the format and notes what its lines hold past the format.
  fmtio::ReadStatus read(const fmtio::Format& format, fmtio::FileLineSource& source, const fmtio::InputList& items);
  // Empty when every line was read to its end.
  std::string warning() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace datafile
