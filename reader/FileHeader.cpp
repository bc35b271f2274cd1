#include "FileHeader.h"

#include <algorithm>
#include <string_view>

#include "format/FieldParse.h"
#include "format/InputList.h"
#include "format/ListReader.h"
#include "ReaderMessages.h"
#include "text/TextCuts.h"

namespace datafile {
namespace {

// Columns are 1-based and inclusive. A short line is padded, so the result has its full width:
// columns 69 to 70 of a 40-character line give two blanks.
std::string columns(const std::string& line, std::size_t first, std::size_t last) {
  if (line.size() < first) return std::string(last - first + 1, ' ');
  std::string s = line.substr(first - 1, last - first + 1);
  s.resize(last - first + 1, ' ');
  return s;
}

bool isSolutionFile(const std::string& line2) {
  return columns(line2, 2, 7) == "GRADIX" || columns(line2, 8, 16) == "Canonical";
}

bool isFreeFormat(const std::string& formatLine) {
  // The word may begin in columns 1 to 7, so "(free)" is found at column 2.
  for (std::size_t column = 0; column < 7 && column < formatLine.size(); ++column) {
    std::string_view word = std::string_view(formatLine).substr(column, 4);
    if (word == "free" || word == "FREE") return true;
  }
  return false;
}

// The column (1-based) of the parenthesis that closes the format, or 0 when none does.
std::size_t closingColumn(const std::string& formatLine) {
  int depth = 0;
  for (std::size_t i = 0; i < formatLine.size(); ++i) {
    if (formatLine[i] == '(') ++depth;
    // Inner groups only lower the depth: "(I5,2(F3.0))" closes at column 12, not 11.
    if (formatLine[i] == ')' && --depth <= 0) return i + 1;
  }
  return 0;
}

// The first number of the next line, as free numbers are read.
bool readCountLine(fmtio::LineSource& source, int* counts, std::size_t n) {
  fmtio::InputList items;
  items.integers(counts, n);
  return fmtio::readList(source, items) == fmtio::ReadStatus::Ok;
}

}  // namespace

std::string readFileHeader(fmtio::LineSource& source, FileHeader& header) {
  std::string line;
  if (!source.next(line)) return messages::kHeader;
  header.title = line.substr(0, platform::wholeLettersWithin(line, kRecordColumns));
  if (!source.next(line)) return messages::kHeader;
  header.formatLine = line.substr(0, std::min(line.size(), kRecordColumns));
  header.headerLines = 2;
  const std::string& f = header.formatLine;

  if (isSolutionFile(f)) {
    header.form = DataForm::Solution;
    // One variable for each of the four axes that setSolutionLabels() names.
    header.count = 4;
    return {};
  }
  const auto letterI = std::count_if(f.begin(), f.end(), [](char c) { return c == 'I' || c == 'i'; });
  if (letterI == 0) {
    if (!isFreeFormat(f)) return messages::kHeader;
    header.form = DataForm::Free;
    int counts[2] = {0, 0};
    if (!readCountLine(source, counts, 2) || counts[0] < 1 || counts[1] < 0) return messages::kHeader;
    header.count = counts[0];
    header.freeSamples = counts[1];
    header.headerLines = 3;
    return {};
  }
  header.form = letterI == 1 ? DataForm::Full : DataForm::Condensed;

  const std::size_t close = closingColumn(f);
  if (close == 0) return messages::kParentheses;
  long long count = 0;
  if (close <= 67 && !fmtio::parseIntegerField(columns(f, 69, 70), count)) return messages::kHeader;
  // A format that closes past column 67 leaves the count field unread, and a count of 0 there also
  // sends the read to the next line.
  if (close > 67 || count == 0) {
    int fromLine = 0;
    if (!readCountLine(source, &fromLine, 1)) return messages::kHeader;
    count = fromLine;
    header.headerLines = 3;
  }
  // Catches a negative count from either place, and a 0 from the count line.
  if (count < 1) return messages::kHeader;
  header.count = static_cast<int>(count);
  // A format the interpreter cannot use fails later, as a read error of the first record.
  header.format = fmtio::Format::parse(std::string_view(f).substr(0, close));
  return {};
}

}  // namespace datafile
