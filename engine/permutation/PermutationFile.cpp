#include "permutation/PermutationFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <system_error>

#include "format/TerminalText.h"
#include "text/TextCuts.h"

namespace engine {
namespace {

constexpr long long kNotGiven = LLONG_MIN;  // a value the record left out (r* nulls, a slash)
constexpr std::size_t kShownToken = 20;     // of a value that is no number, as much is quoted

bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; }

// The whole number the text is, or the error that says why it is none.
std::errc parseInteger(std::string_view text, long long& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::errc::invalid_argument;
  return error;
}

std::string notANumber(std::string_view token, std::errc error) {
  const std::string shown(token.substr(0, platform::wholeLettersWithin(token, kShownToken)));
  return "\"" + shown + (token.size() > kShownToken ? "...\"" : "\"") +
         (error == std::errc::result_out_of_range ? " is too large a number" : " is not a whole number");
}

// Why n values are no permutation of 1..n, the first fault in the record's order; empty when
// they are one. A sum and a range alone would let "2 2 2" through.
std::string notAPermutation(const std::vector<long long>& values) {
  const std::size_t n = values.size();
  const auto given = static_cast<std::size_t>(std::count_if(values.begin(), values.end(), [](long long v) { return v != kNotGiven; }));
  if (given < n) return "the record gives " + std::to_string(given) + " of the " + std::to_string(n) + " sample numbers";
  std::vector<char> seen(n, 0);
  for (const long long v : values) {
    if (v < 1 || v > static_cast<long long>(n))
      return std::to_string(v) + " is not a sample number from 1 to " + std::to_string(n);
    if (seen[static_cast<std::size_t>(v - 1)]) return "sample " + std::to_string(v) + " stands twice in the record";
    seen[static_cast<std::size_t>(v - 1)] = 1;
  }
  return {};
}

}  // namespace

bool PermutationFile::open(const std::string& name) {
  close();
  name_ = name;
  line_ = 0;
  fault_.clear();
  if (in_.open(name)) return true;
  fault_ = fmtio::terminalSafeName(name_) + ": " + in_.error();
  return false;
}

void PermutationFile::close() {
  if (in_.is_open()) in_.close();
  in_.clear();
}

bool PermutationFile::nextLine(std::string& line) {
  if (!std::getline(in_, line)) return false;
  ++line_;
  return true;
}

RecordRead PermutationFile::faulty(RecordRead read, const std::string& why) {
  std::string where = fmtio::terminalSafeName(name_);
  if (read == RecordRead::Unreadable) {
    fault_ = where + ": " + why;
    return read;
  }
  if (read != RecordRead::End) {
    // A value that is no number is at its line; a record that is no permutation may span lines.
    const bool span = read == RecordRead::NotPermutation && recordLine_ < line_;
    where += span ? ", lines " + std::to_string(recordLine_) + "-" : ", line ";
    where += std::to_string(line_);
  }
  fault_ = where + ": " + why;
  return read;
}

RecordRead PermutationFile::next(std::span<int> pi) {
  const std::size_t n = pi.size();
  values_.assign(n, kNotGiven);
  std::size_t got = 0;
  bool begun = false, ended = false;  // a value or a slash was met; the slash ended the record
  std::string line;
  while (got < n && !ended) {
    if (!nextLine(line)) {
      if (in_.failed()) return faulty(RecordRead::Unreadable, in_.error());
      if (!begun) return faulty(RecordRead::End, "the file ends");
      return faulty(RecordRead::NotPermutation, "the file ends within the record, after " + std::to_string(got) +
                                                    " of the " + std::to_string(n) + " sample numbers");
    }
    std::size_t i = 0;
    while (got < n && !ended) {
      while (i < line.size() && isSeparator(line[i])) ++i;
      if (i >= line.size()) break;
      if (!begun) recordLine_ = line_;
      begun = true;
      if (line[i] == '/') {
        ended = true;
        break;
      }
      std::size_t end = i;
      while (end < line.size() && !isSeparator(line[end]) && line[end] != '/') ++end;
      const std::string_view token(line.data() + i, end - i);
      i = end;
      long long repeat = 1, value = 0;
      std::errc error{};
      const auto star = token.find('*');
      if (star != std::string_view::npos) {
        error = parseInteger(token.substr(0, star), repeat);
        if (error == std::errc() && repeat < 1) error = std::errc::invalid_argument;
        if (error != std::errc()) return faulty(RecordRead::ReadError, notANumber(token, error));
        const std::string_view rest = token.substr(star + 1);
        if (rest.empty()) {  // r null values: those entries keep what they held, nothing
          got = std::min(n, got + static_cast<std::size_t>(repeat));
          continue;
        }
        error = parseInteger(rest, value);
      } else {
        error = parseInteger(token, value);
      }
      if (error != std::errc()) return faulty(RecordRead::ReadError, notANumber(token, error));
      for (long long r = 0; r < repeat && got < n; ++r) values_[got++] = value;
    }
  }
  if (const std::string why = notAPermutation(values_); !why.empty()) return faulty(RecordRead::NotPermutation, why);
  for (std::size_t p = 0; p < n; ++p) pi[p] = static_cast<int>(values_[p] - 1);
  fault_.clear();
  return RecordRead::Permutation;
}

}  // namespace engine
