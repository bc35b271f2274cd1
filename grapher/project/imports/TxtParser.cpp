/*
 * Reads a text file forward, one line at a time, and takes numbers and labels out of the current
 * line. ReadLineQuiet is the base of all reading: the skipping and searching methods go through
 * it, and the field readers work on the line it stored last. An overlong line or a failed read
 * makes it return false just as the end of the file does, so callers that need the difference ask
 * ReadFailed or use ReadLine. Field errors go to the callback, with the place in the file.
 */
#include "project/imports/TxtParser.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "Label.h"
#include "asciicase/AsciiCase.h"
#include "dialogs/FieldValidation.h"
#include "format/InputFile.h"
#include "format/SeparatedFields.h"
#include "project/numeric/FormatText.h"

namespace grapher {
namespace {

const char* const kWhiteSpace = " \t\n\r";

bool StartsWith(const std::string& line, const std::string& prefix, bool caseSensitive) {
  return caseSensitive ? line.starts_with(prefix) : asciicase::startsWith(line, prefix);
}

}  // namespace

// Takes the number a text begins with and ignores the rest: "12abc" gives 12. No digits, or a
// value too large for long, gives nullopt.
std::optional<long> ParseLeadingInt(const std::string& token) {
  const char* begin = token.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  // from_chars accepts a minus sign but no plus, so the plus is stepped over.
  if (*begin == '+') ++begin;
  long value = 0;
  const auto [end, error] = std::from_chars(begin, token.c_str() + token.size(), value);
  if (error != std::errc() || end == begin) return std::nullopt;
  return value;
}

std::optional<double> ParseLeadingReal(const std::string& token) {
  const char* begin = token.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  if (*begin == '+') ++begin;
  double value = 0;
  // from_chars reads the C locale's form whatever locale the program runs in.
  const auto [end, error] = std::from_chars(begin, token.c_str() + token.size(), value);
  if (error != std::errc() || end == begin) return std::nullopt;
  return value;
}

// An empty field is not an overflow; "****" is, "**1" is not.
bool IsOverflowField(const std::string& token) {
  return !token.empty() && token.find_first_not_of('*') == std::string::npos;
}

std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  std::string rest = text.substr(first);
  // A single remaining character is known to be no blank, so only longer texts need their end cut.
  // Tabs are kept.
  if (rest.size() >= 2) rest.erase(rest.find_last_not_of(' ') + 1);
  return rest;
}

TxtParser::TxtParser(const std::string& path, Callback callback) : path_(path), callback_(std::move(callback)) {
  // Only a regular file: opening a FIFO would block and a device may never end.
  if (const auto problem = fmtio::inputFileProblem(path)) throw FileOpenError(*problem);
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) throw FileOpenError(std::strerror(errno));
}

TxtParser::~TxtParser() {
  if (file_) std::fclose(file_);
}

void TxtParser::Report(const std::string& title, const std::string& text, bool warning, int helpId) const {
  if (callback_) callback_(title, text, warning, helpId);
}

std::string TxtParser::LinePlace() const { return Format("Line %i in file %s", lineCount_ + 1, path_.c_str()); }

// On false, line_ and lineCount_ still describe the last line read. An overlong line is final:
// tooLong_ makes each later call fail at once.
bool TxtParser::ReadLineQuiet() {
  if (tooLong_) return false;
  std::string line;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    // Lets one character more than the limit through, which may be the CR of a CRLF ending. The
    // length is tested again once that is removed.
    if (line.size() > fmtio::kMaxInputLine) {
      // No line of a CON or SOL file comes near this: the file is damaged and ends here.
      tooLong_ = true;
      return false;
    }
    line.push_back(static_cast<char>(c));
  }
  if (c == EOF && std::ferror(file_)) {
    // A failed read is no end of the file, and is told however quietly the line was read.
    if (failure_.empty()) {
      failure_ = std::strerror(errno);
      // LinePlace adds 1 for the current line; the line that failed is the one after it, hence 2.
      Report("Parse error", Format("Reading line %i in file %s:\r\n", lineCount_ + 2, path_.c_str()) + failure_, false,
             -1);
    }
    return false;
  }
  // A last line without a line end still counts as a line, while nothing after the final line end
  // is the end of the file.
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > fmtio::kMaxInputLine) {
    tooLong_ = true;
    return false;
  }
  line_ = std::move(line);
  ++lineCount_;
  return true;
}

bool TxtParser::ReadLine() {
  if (ReadLineQuiet()) return true;
  // The end of the file gives false without a message, and a failed read was reported already.
  if (tooLong_) {
    Report("Parse error", Format("Reading line %i in file %s:\r\n", lineCount_ + 2, path_.c_str()) + "Line too long",
           false, -1);
  }
  return false;
}

bool TxtParser::IsBlankLine() const { return line_.find_first_not_of(kWhiteSpace) == std::string::npos; }

// Reads n + 1 lines, so SkipLines(0) moves to the next line and SkipLines(3) to the fourth.
bool TxtParser::SkipLines(int n) {
  for (int i = 0; i <= n; ++i)
    if (!ReadLine()) return false;
  return true;
}

// Starts with the line after the current one and does not go back, so prefixes must be sought in
// file order.
bool TxtParser::FindLine(const std::string& prefix, bool caseSensitive) {
  while (ReadLine())
    if (StartsWith(line_, prefix, caseSensitive)) return true;
  return false;
}

// Expects the markers in file order. A match moves next beyond it, and markers passed over stay 0:
// with A, B, C wanted and lines A, C in the file, found is 1, 0, 1. For equal markers the first
// line found goes to the earlier entry. The result is true even after a failed read.
bool TxtParser::FindSections(const std::vector<std::string>& markers, std::vector<int>& found) {
  found.assign(markers.size(), 0);
  if (markers.empty()) return true;
  std::size_t next = 0;
  while (ReadLineQuiet()) {
    for (std::size_t m = next; m < markers.size(); ++m) {
      if (!StartsWith(line_, markers[m], true)) continue;
      found[m] = 1;
      next = m + 1;
      if (next == markers.size()) return true;
      break;
    }
  }
  return true;
}

// Returns how many values stand before the first blank field, or -1 for a damaged value or one
// after a blank. Fields 0.31, 0.12 and two blanks give 2, and the last two values are not written.
int TxtParser::ReadSeparatedReals(std::size_t at, float values[4]) {
  int read = 0;
  bool blank = false;
  for (const std::string_view field : fmtio::separatedFields(line_, at, 4)) {
    if (field.find_first_not_of(' ') == std::string_view::npos) {
      blank = true;
      continue;
    }
    // A damaged value ("0.12x4") is no number, not the number it begins with; nor is a value
    // after a blank field the value of that field's axis.
    const auto value = platform::wholeNumber(std::string(field));
    if (!value || blank) return -1;
    values[read++] = static_cast<float>(*value);
  }
  return read;
}

bool TxtParser::ReadScoreLine(bool compactLabel, int& number, TaggedLabel& label, float values[4], float* fifth,
                               float* sixth, const std::string& what, int helpId) {
  const char* title = "Parsing Error";
  // The minimum length also keeps the fixed-column substr calls below within the line.
  if (line_.size() < 57) {
    Report(title, LinePlace() + ":\r\nToo short line with " + what + " scores", false, helpId);
    return false;
  }
  // A number that cannot be read becomes 0 and is refused together with zero and negative ones.
  const int itemNumber = static_cast<int>(ParseLeadingInt(line_.substr(0, 5)).value_or(0));
  if (itemNumber <= 0) {
    Report(title, LinePlace() + ":\r\nInvalid line with " + what + " scores", false, helpId);
    return false;
  }
  // A species' label stands in 9 columns with a blank between its halves, where no letter is cut.
  std::string text = line_.substr(8, 8);
  if (compactLabel) {
    const std::optional<datafile::Label> halves = datafile::Label::fromHalvesApart(line_.substr(7, 9));
    if (!halves) {
      Report(title, LinePlace() + ":\r\nNo blank between the halves of the label in columns 8 to 16", false, helpId);
      return false;
    }
    text = std::string(halves->text());
  }
  // Tested before the values, so a wrong separator is named as such and not reported as an
  // unreadable column.
  if (const auto split = fmtio::separatorProblem(line_, fmtio::kScoreRowValues)) {
    Report(title, LinePlace() + ":\r\n" + *split, false, helpId);
    return false;
  }
  float read[6] = {};
  // Asking for the sixth value includes the fifth, whether or not the caller wants it.
  const int wanted = sixth ? 6 : fifth ? 5 : 4;
  const std::vector<std::string_view> fields =
      fmtio::separatedFields(line_, fmtio::kScoreRowValues, static_cast<std::size_t>(wanted));
  for (int k = 0; k < wanted; ++k) {
    const std::optional<std::string> token =
        k < static_cast<int>(fields.size()) ? std::optional<std::string>(TrimSpaces(std::string(fields[k])))
                                            : std::nullopt;
    if (token && IsOverflowField(*token)) {
      // NaN lets the row pass, so the caller can leave out one column instead of losing the
      // section.
      read[k] = std::numeric_limits<float>::quiet_NaN();
      continue;
    }
    const auto value = token ? platform::wholeNumber(*token) : std::nullopt;
    if (!value) {
      Report(title, LinePlace() + Format(":\r\nCannot parse %s scores column %i", what.c_str(), k + 1), false, helpId);
      return false;
    }
    read[k] = static_cast<float>(*value);
  }
  // The results are written only after every field was read, so a failed call leaves the caller's
  // variables unchanged.
  number = itemNumber;
  label = TaggedLabel(TrimSpaces(text), itemNumber - 1);
  std::copy(read, read + 4, values);
  if (fifth) *fifth = read[4];
  if (sixth) *sixth = read[5];
  return true;
}

}  // namespace grapher
