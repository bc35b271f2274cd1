#include "project/imports/TxtParser.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/FileAnswer.h"
#include "format/InputFile.h"
#include "dialogue/ResultCodes.h"
#include "project/numeric/FormatText.h"

namespace grapher {
namespace {

const char* const kWhiteSpace = " \t\n\r";

bool StartsWith(const std::string& line, const std::string& prefix, bool caseSensitive) {
  if (line.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char a = line[i];
    const char b = prefix[i];
    if (caseSensitive ? a != b : std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b)))
      return false;
  }
  return true;
}

std::string RangeBound(int value) { return std::to_string(value); }
std::string RangeBound(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

std::optional<long> ParseLeadingInt(const std::string& token) {
  const char* begin = token.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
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

bool IsOverflowField(const std::string& token) {
  return !token.empty() && token.find_first_not_of('*') == std::string::npos;
}

std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  std::string rest = text.substr(first);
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

bool TxtParser::ReadLineQuiet() {
  if (tooLong_) return false;
  std::string line;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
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
      Report("Parse error", Format("Reading line %i in file %s:\r\n", lineCount_ + 2, path_.c_str()) + failure_, false,
             -1);
    }
    return false;
  }
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > fmtio::kMaxInputLine) {
    tooLong_ = true;
    return false;
  }
  line_ = std::move(line);
  cursor_ = scan_ = 0;
  ++lineCount_;
  return true;
}

bool TxtParser::ReadLine() {
  if (ReadLineQuiet()) return true;
  if (tooLong_) {
    Report("Parse error", Format("Reading line %i in file %s:\r\n", lineCount_ + 2, path_.c_str()) + "Line too long",
           false, -1);
  }
  return false;
}

bool TxtParser::IsBlankLine() const { return line_.find_first_not_of(kWhiteSpace) == std::string::npos; }

bool TxtParser::SkipLines(int n) {
  for (int i = 0; i <= n; ++i)
    if (!ReadLine()) return false;
  return true;
}

bool TxtParser::FindLine(const std::string& prefix, bool caseSensitive) {
  while (ReadLine())
    if (StartsWith(line_, prefix, caseSensitive)) return true;
  return false;
}

std::optional<std::string> TxtParser::TokenAt(std::size_t& position, const std::string& delimiters) const {
  const std::size_t start = line_.find_first_not_of(delimiters, std::min(position, line_.size()));
  if (start == std::string::npos) {
    position = line_.size();
    return std::nullopt;
  }
  const std::size_t end = line_.find_first_of(delimiters, start);
  position = end == std::string::npos ? line_.size() : end + 1;
  return line_.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::optional<std::string> TxtParser::FirstToken(bool skipWhiteSpace) {
  scan_ = cursor_;
  if (skipWhiteSpace) {
    const std::size_t first = line_.find_first_not_of(kWhiteSpace, scan_);
    scan_ = first == std::string::npos ? line_.size() : first;
  }
  return TokenAt(scan_, delimiters_);
}

std::optional<std::string> TxtParser::NextToken() { return TokenAt(scan_, delimiters_); }

bool TxtParser::SetColumn(int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= line_.size()) return false;
  cursor_ = static_cast<std::size_t>(column);
  return true;
}

int TxtParser::Tokenize(std::vector<std::string>& tokens) {
  tokens.clear();
  for (auto token = FirstToken(false); token; token = NextToken()) tokens.push_back(*token);
  return static_cast<int>(tokens.size());
}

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

bool TxtParser::ReadFourReals(float values[4]) { return ReadLeadingReals(values) == 4; }

int TxtParser::ReadLeadingReals(float values[4]) {
  for (int k = 0; k < 4; ++k) {
    const auto token = NextToken();
    if (!token) return k;
    const auto value = ParseLeadingReal(*token);
    if (!value) return -1;
    values[k] = static_cast<float>(*value);
  }
  return 4;
}

bool TxtParser::ReadName(std::string& name, const std::string& what, bool allowEmpty, int helpId,
                         const std::string& byDefault) {
  if (!ReadLine()) return false;
  const engine::FileAnswer answer = engine::fileAnswerOf(engine::nameFieldOf(line_));
  const std::string found = answer.kind == engine::FileAnswerKind::Name      ? answer.name
                            : answer.kind == engine::FileAnswerKind::Default ? byDefault
                                                                             : std::string();
  if (found.empty() && !allowEmpty) {
    Report("Error reading file name", LinePlace() + "\r\ndoes not contain valid name for " + what + " file", false,
           helpId);
    return false;
  }
  name = found;
  return true;
}

bool TxtParser::ReadInt(int& value, const std::string& what, int min, int max, int forbidden, int helpId) {
  int read = value;  // a blank answer keeps it
  if (!ReadAnswer(read, what, {min, max, value}, helpId)) return false;
  if (read == forbidden) {
    Report("Error reading value", LinePlace() + Format("\r\nValue %i for %s is not allowed", read, what.c_str()), false,
           helpId);
    return false;
  }
  value = read;
  return true;
}

bool TxtParser::ReadReal(float& value, const std::string& what, float min, float max, int helpId) {
  if (!ReadLine()) return false;
  const auto token = FirstToken(true);
  const auto number = token ? ParseLeadingReal(*token) : std::nullopt;
  if (!number) {
    Report("Error reading value", LinePlace() + "\r\ndoes not contain valid value for " + what, false, helpId);
    return false;
  }
  const float real = static_cast<float>(*number);
  if (!(real >= min && real <= max)) {
    Report("Error reading value",
           LinePlace() + Format("\r\nValue for %s is out of range (%g to %g)", what.c_str(), min, max), false, helpId);
    return false;
  }
  value = real;
  return true;
}

template <typename T>
bool TxtParser::ReadAnswerLine(int count, T& first, T& second, const std::string& what,
                               const engine::answers::Range<T>& range1, const engine::answers::Range<T>& range2,
                               int helpId) {
  return ReadLine() && TakeAnswerLine(count, first, second, what, range1, range2, helpId);
}

template <typename T>
bool TxtParser::TakeAnswerLine(int count, T& first, T& second, const std::string& what,
                               const engine::answers::Range<T>& range1, const engine::answers::Range<T>& range2,
                               int helpId) {
  T a = range1.byDefault, b = range2.byDefault;
  const engine::AnswerRead read = engine::readAnswer(line_, count, range1.lo, a, range1.hi, range2.lo, b, range2.hi);
  if (read.outcome == engine::AnswerOutcome::Taken) {
    first = a;
    second = b;
    return true;
  }
  const auto& range = read.value == 2 ? range2 : range1;
  std::string text = LinePlace();
  if (read.outcome == engine::AnswerOutcome::DecimalComma) text += "\r\n" + engine::decimalCommaRefusal(read.token);
  else if (read.outcome == engine::AnswerOutcome::NotANumber) text += "\r\ndoes not contain valid value for " + what;
  else text += "\r\nValue for " + what + " is out of range (" + RangeBound(range.lo) + " to " + RangeBound(range.hi) + ")";
  Report("Error reading value", text, false, helpId);
  return false;
}

bool TxtParser::ReadAnswer(int& value, const std::string& what, const engine::answers::Range<int>& range, int helpId) {
  int unused = 0;
  return ReadAnswerLine(1, value, unused, what, range, range, helpId);
}

bool TxtParser::TakeAnswer(int& value, const std::string& what, const engine::answers::Range<int>& range, int helpId) {
  int unused = 0;
  return TakeAnswerLine(1, value, unused, what, range, range, helpId);
}

bool TxtParser::ReadAnswer(double& value, const std::string& what, const engine::answers::Range<double>& range,
                           int helpId) {
  double unused = 0;
  return ReadAnswerLine(1, value, unused, what, range, range, helpId);
}

bool TxtParser::ReadAnswers(double& first, double& second, const std::string& what,
                            const engine::answers::Range<double>& range1, const engine::answers::Range<double>& range2,
                            int helpId) {
  return ReadAnswerLine(2, first, second, what, range1, range2, helpId);
}

bool TxtParser::ReadResultCodes(std::size_t places, const std::string& what, int helpId) {
  if (!ReadLine()) return false;
  std::vector<int> codes(places, 0);
  const engine::AnswerRead read = engine::readResultCodes(line_, codes);
  if (read.outcome == engine::AnswerOutcome::Taken) return true;
  Report("Error reading value",
         LinePlace() + "\r\n\"" + std::string(read.token) + "\" is no valid code for " + what + " (0 to " +
             std::to_string(engine::kMostResultCode) + ")",
         false, helpId);
  return false;
}

bool TxtParser::ReadIntPair(int& first, int& second, const std::string& what, int min, int max, int helpId) {
  if (!ReadLine()) return false;
  int a = first, b = second;  // a blank answer keeps them
  const engine::AnswerRead read = engine::readAnswer(line_, 2, min, a, max, min, b, max);
  if (read.outcome == engine::AnswerOutcome::Taken) {
    first = a;
    second = b;
    return true;
  }
  if (read.outcome == engine::AnswerOutcome::OutOfRange) {
    Report("Error reading values",
           LinePlace() + Format("\r\n%s value in %s is out of range (%i to %i)", read.value == 1 ? "First" : "Second",
                                what.c_str(), min, max),
           false, helpId);
  } else {
    Report("Error reading value", LinePlace() + "\r\ndoes not contain pair of valid values for " + what, false, helpId);
  }
  return false;
}

bool TxtParser::ReadIndices(IndexList& list, const std::string& what, int helpId) {
  (void)what;
  list.Clear();
  for (;;) {
    int value = 0;  // a blank line ends the list
    if (!ReadInt(value, "Index value", 0, 25000, -1, helpId)) return false;
    if (value <= 0) return list.MakeZeroBased();
    int position = 0;
    if (list.Find(value, position)) {
      Report("Warning", LinePlace() + Format(":\r\nDuplicated index specification (value %i)", value), true, helpId);
      list.RemoveAt(position);
    }
    list.Add(value);
  }
}

bool TxtParser::ReadInteractions(InteractionList& list, const std::string& what, int helpId) {
  (void)what;
  list.Clear();
  for (;;) {
    int a = 0;
    int b = 0;
    if (!ReadIntPair(a, b, "Interaction specification", 0, 5000, helpId)) return false;
    if (a == 0 && b == 0) return list.MakeZeroBased();
    // A pair with one 0 names no product: the engine passes over it.
    if (a == 0 || b == 0) continue;
    int position = 0;
    if (list.Find({a, b}, position)) {
      Report("Warning", LinePlace() + Format(":\r\nDuplicated interaction specification (%i %i)", a, b), true, helpId);
      list.RemoveAt(position);
    }
    list.Add({a, b});
  }
}

bool TxtParser::ReadWeights(WeightList& list, const std::string& what, int helpId) {
  list = WeightList();
  int previous = -1;
  auto give = [&](int item, float weight) {
    int position = 0;
    if (list.Find(item, position)) {
      Report("Warning", LinePlace() + Format(":\r\nRepeated specification of weight for item %i", item), true, helpId);
      list.RemoveAt(position);
    }
    list.Add({item, weight});
  };
  for (;;) {
    float weight = 0;
    double answer = 0;
    if (!ReadAnswer(answer, "Weight value", engine::answers::kWeight, helpId)) return false;
    weight = static_cast<float>(answer);
    // The engine ends its weight dialogue at a weight of 1 within its own tolerance.
    if (weight > 0.9999f && weight < 1.0001f) return list.MakeZeroBased();
    for (;;) {
      int index = 0;
      if (!ReadInt(index, "Index of weighted item", previous > 0 ? -25000 : 0, 25000, 100000, helpId)) return false;
      if (index == 0) break;
      if (index > 0) {
        give(index, weight);
        previous = index;
        continue;
      }
      if (-index < previous) {
        Report("Warning",
               LinePlace() + Format("\r\nIncorrect range specification for %s\r\nThe range specification was %i followed by %i",
                                    what.c_str(), previous, index),
               true, helpId);
      } else {
        for (int item = previous + 1; item <= -index; ++item) give(item, weight);
      }
      previous = -1;
    }
  }
}

bool TxtParser::ReadScoreLine(bool compactLabel, int& number, TaggedLabel& label, float values[4], float* fifth,
                               float* sixth, const std::string& what, int helpId) {
  const char* title = "Parsing Error";
  if (line_.size() < 57) {
    Report(title, LinePlace() + ":\r\nToo short line with " + what + " scores", false, helpId);
    return false;
  }
  const int itemNumber = static_cast<int>(ParseLeadingInt(line_.substr(0, 5)).value_or(0));
  if (itemNumber <= 0) {
    Report(title, LinePlace() + ":\r\nInvalid line with " + what + " scores", false, helpId);
    return false;
  }
  const std::string text = compactLabel ? line_.substr(7, 4) + line_.substr(12, 4) : line_.substr(8, 8);
  SetColumn(17);
  scan_ = cursor_;
  float read[6] = {};
  const int wanted = sixth ? 6 : fifth ? 5 : 4;
  for (int k = 0; k < wanted; ++k) {
    const auto token = NextToken();
    if (token && IsOverflowField(*token)) {
      read[k] = std::numeric_limits<float>::quiet_NaN();
      continue;
    }
    const auto value = token ? ParseLeadingReal(*token) : std::nullopt;
    if (!value) {
      Report(title, LinePlace() + Format(":\r\nCannot parse %s scores column %i", what.c_str(), k + 1), false, helpId);
      return false;
    }
    read[k] = static_cast<float>(*value);
  }
  number = itemNumber;
  label = TaggedLabel(TrimSpaces(text), itemNumber - 1);
  std::copy(read, read + 4, values);
  if (fifth) *fifth = read[4];
  if (sixth) *sixth = read[5];
  return true;
}

}  // namespace grapher
