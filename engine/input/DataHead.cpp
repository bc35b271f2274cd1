#include "input/DataHead.h"

#include <algorithm>
#include <string_view>

#include "format/FieldParse.h"
#include "format/InputList.h"
#include "format/ListReader.h"
#include "text/TextCuts.h"

namespace engine {
namespace {

constexpr std::size_t kColumns = 80;
// The format closes at this column or before for the count to stand in columns 69-70.
constexpr std::size_t kLastColumnBeforeCount = 67;

// The format line is read by its columns, byte by byte (the count stands in columns 69-70).
std::string firstColumns(const std::string& line) {
  std::string s = line.substr(0, std::min(line.size(), kColumns));
  s.resize(kColumns, ' ');
  return s;
}

bool isFreeFormat(std::string_view formatLine) {
  for (std::size_t column = 0; column < 7; ++column) {
    const std::string_view word = formatLine.substr(column, 4);
    if (word == "free" || word == "FREE") return true;
  }
  return false;
}

// The column (1-based) of the parenthesis that closes the format, or 0 when none does.
std::size_t closingColumn(std::string_view formatLine) {
  int depth = 0;
  for (std::size_t i = 0; i < formatLine.size(); ++i) {
    if (formatLine[i] == '(') ++depth;
    if (formatLine[i] == ')' && --depth <= 0) return i + 1;
  }
  return 0;
}

bool readCounts(fmtio::LineSource& source, int* counts, std::size_t n) {
  fmtio::InputList items;
  items.integers(counts, n);
  return fmtio::readList(source, items) == fmtio::ReadStatus::Ok;
}

}  // namespace

HeadProblem readDataHead(fmtio::LineSource& source, DataHead& head, bool solutionFiles) {
  std::string line;
  if (!source.next(line)) return HeadProblem::Unreadable;
  head.title = platform::fixedField(line, kColumns);  // a letter the last column would split is left out
  if (!source.next(line)) return HeadProblem::Unreadable;
  head.formatLine = firstColumns(line);
  head.lines = 2;
  std::string& f = head.formatLine;

  if (solutionFiles && (f.substr(1, 6) == "GRADIX" || f.substr(7, 9) == "Canonical")) {
    head.form = DataForm::Solution;
    head.compactSolution = f.substr(1, 6) == "GRADIX";
    head.count = 4;
    return HeadProblem::None;
  }
  const auto letterI = std::count_if(f.begin(), f.end(), [](char c) { return c == 'I' || c == 'i'; });
  if (letterI == 0) {
    if (!isFreeFormat(f)) return HeadProblem::Unreadable;
    head.form = DataForm::Free;
    int counts[2] = {0, 0};
    if (!readCounts(source, counts, 2) || counts[0] < 1 || counts[1] < 0) return HeadProblem::Unreadable;
    head.count = counts[0];
    head.freeSamples = counts[1];
    head.lines = 3;
    return HeadProblem::None;
  }
  head.form = letterI == 1 ? DataForm::Full : DataForm::Condensed;

  const std::size_t close = closingColumn(f);
  if (close == 0) return HeadProblem::Parentheses;
  long long count = 0;
  if (close <= kLastColumnBeforeCount) {
    if (!fmtio::parseIntegerField(f.substr(68, 2), count)) return HeadProblem::Unreadable;
    if (count != 0) std::fill(f.begin() + static_cast<std::ptrdiff_t>(close) + 1, f.end(), ' ');
  }
  if (count == 0) {
    int fromLine = 0;
    if (!readCounts(source, &fromLine, 1)) return HeadProblem::Unreadable;
    count = fromLine;
    head.lines = 3;
  }
  // A count of none or fewer could describe no record.
  if (count < 1) return HeadProblem::Unreadable;
  head.count = static_cast<int>(count);
  head.format = fmtio::Format::parse(std::string_view(f).substr(0, close));
  return HeadProblem::None;
}

}  // namespace engine
