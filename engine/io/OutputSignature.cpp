#include "io/OutputSignature.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/ConFile.h"
#include "io/ListingHead.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Enough of a file for the lines its signature reads, and of its end for the lines it ends with.
constexpr std::size_t kHeadBytes = 4096;
constexpr std::size_t kTailBytes = 64;

struct Sample {
  std::string head;  // the first bytes
  std::string tail;  // the last bytes (all of a short file)
  std::vector<std::string> lines;  // the whole lines of the head, a CR before the LF dropped
  bool whole = false;              // the head is the whole file
};

std::string readAt(std::ifstream& in, std::uintmax_t offset, std::size_t count) {
  std::string bytes(count, '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

bool sampled(const fs::path& file, Sample& sample) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return false;
  sample.head = readAt(in, 0, kHeadBytes);
  sample.whole = size <= kHeadBytes;
  sample.tail = sample.whole ? sample.head.substr(sample.head.size() - std::min(sample.head.size(), kTailBytes))
                             : readAt(in, size - kTailBytes, kTailBytes);
  for (std::size_t start = 0, end; (end = sample.head.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = sample.head.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    sample.lines.push_back(std::move(line));
  }
  return true;
}

std::string_view lineAt(const Sample& s, std::size_t index) {
  return index < s.lines.size() ? std::string_view(s.lines[index]) : std::string_view();
}

bool endsWithLineEnd(const Sample& s) { return s.tail.ends_with('\n'); }

// The listings are the engine's own, read by no program but as a whole text: any CR is an
// editor's.
bool plainText(const Sample& s) { return s.head.find('\r') == std::string::npos && s.tail.find('\r') == std::string::npos; }

std::string_view withoutTrailingBlanks(std::string_view line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

// A Fortran integer field as written: blanks, a minus perhaps and at least one digit.
bool isInteger(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  field.remove_prefix(first + (field[first] == '-' ? 1 : 0));
  return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A fixed-point field as written: blanks, a minus perhaps, digits, a point and `decimals` digits.
bool isFixed(std::string_view field, std::size_t decimals) {
  const std::size_t point = field.find('.');
  if (point == std::string_view::npos || field.size() - point - 1 != decimals) return false;
  const std::string_view after = field.substr(point + 1);
  const std::string_view before = field.substr(0, point);
  const bool digitsAfter = std::all_of(after.begin(), after.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digitsAfter && (withoutTrailingBlanks(before).empty() || withoutTrailingBlanks(before) == "-" ||
                         isInteger(before));
}

// `count` integer fields of `width` columns from column `first` (counted from 0).
bool integersAt(std::string_view line, std::size_t first, std::size_t count, std::size_t width) {
  if (line.size() < first + count * width) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!isInteger(line.substr(first + i * width, width))) return false;
  return true;
}

// The banner of the engine's listings (any version), then `next`.
template <std::size_t N>
bool beginsWithListing(const Sample& s, const std::array<std::string_view, N>& next) {
  const std::string_view first = lineAt(s, 0);
  if (!first.starts_with(kBannerVersionLine) || first.size() == kBannerVersionLine.size()) return false;
  std::size_t index = 1;
  for (std::string_view line : kBannerLines)
    if (index >= s.lines.size() || lineAt(s, index++) != line) return false;
  for (std::string_view line : next)
    if (index >= s.lines.size() || lineAt(s, index++) != line) return false;
  return true;
}

// After its banner and the lines on the manual the print file names the run's outputs that the
// initialization file named (" The SOL file is ..."), then goes on with an empty line and a
// heading of the engine's (" *** Type of analysis ***", a warning, the reason of a stop).
bool isPrintFile(const Sample& s) {
  if (!plainText(s) || !endsWithLineEnd(s) || !beginsWithListing(s, kManualLines)) return false;
  std::size_t index = 1 + kBannerLines.size() + kManualLines.size();
  while (lineAt(s, index).starts_with(" The ") && index < s.lines.size()) ++index;
  return index + 1 < s.lines.size() && lineAt(s, index).empty() && lineAt(s, index + 1).starts_with(" ***");
}

// The screen of an unattended run shows the table of maximum dimensions after its banner.
bool isScreenLog(const Sample& s) {
  return plainText(s) && endsWithLineEnd(s) && beginsWithListing(s, kDimensionsHeading) &&
         lineAt(s, 1 + kBannerLines.size() + kDimensionsHeading.size()).starts_with(kSamplesSymbol);
}

// The whole file is the one line.
bool isOnly(const Sample& s, std::string_view line) {
  return s.whole && s.lines.size() == 1 && s.lines[0] == line && endsWithLineEnd(s);
}

// The tabbed layout's second line: " CCA <s> Canonical axes:<s> 2<s> Covariables:<s>  0<s> Scaling:<s> 2"
// and the rankings, one separator character throughout.
bool isTabbedOptionsLine(std::string_view line) {
  if (line.size() < 56 || line[0] != ' ') return false;
  const char sep = line[5];
  const auto at = [&](std::size_t column, std::string_view text) { return line.substr(column, text.size()) == text; };
  return sep != '\r' && at(6, " Canonical axes:") && line[22] == sep && isInteger(line.substr(23, 2)) &&
         line[25] == sep && at(26, " Covariables:") && line[39] == sep && isInteger(line.substr(40, 3)) &&
         line[43] == sep && at(44, " Scaling:") && line[53] == sep && isInteger(line.substr(54, 2));
}

// The compact layout's two lines of options: eight numbers of four columns and the multiplier
// of six, then, under them, the detrending's four, the threshold and the rankings.
bool isCompactOptionsLines(std::string_view second, std::string_view third) {
  constexpr std::string_view kStart = " GRADIX options -- ";
  return second.starts_with(kStart) && integersAt(second, kStart.size(), 8, 4) &&
         integersAt(second, kStart.size() + 32, 1, 6) && withoutTrailingBlanks(second).size() == kStart.size() + 38 &&
         third.size() >= 49 && third.substr(0, 19).find_first_not_of(' ') == std::string_view::npos &&
         integersAt(third, 19, 4, 4) && isFixed(third.substr(35, 6), 2) && integersAt(third, 41, 2, 4) &&
         withoutTrailingBlanks(third).size() == 49;
}

// A SOL part ends with three empty lines and one of a blank, which an editor may have taken away.
bool endsWithSolutionTrailer(const Sample& s) {
  if (!endsWithLineEnd(s)) return false;
  std::string_view tail = s.tail;
  tail.remove_suffix(1);
  for (int line = 0; line < 4; ++line) {
    const std::size_t start = tail.rfind('\n');
    if (start == std::string_view::npos) return false;
    if (tail.substr(start + 1).find_first_not_of(" \r") != std::string_view::npos) return false;
    tail = tail.substr(0, start);
  }
  return true;
}

bool isSolution(const Sample& s) {
  if (isOnly(s, kSolutionPlaceholderLine)) return true;
  if (!lineAt(s, 0).starts_with(' ') || !endsWithSolutionTrailer(s)) return false;
  return isTabbedOptionsLine(lineAt(s, 1)) || isCompactOptionsLines(lineAt(s, 1), lineAt(s, 2));
}

// The text of no results without its line end.
std::string_view withoutLineEnd(const std::string& text) { return std::string_view(text).substr(0, text.size() - 1); }

// "Environment-by-species table, analysis 5.  7 Vars   32 Specs  0 Cov", the records' format
// " (I5/  4(8F9.4:/))" and the count of species; or the table of a run without one.
bool isSpecEnvTable(const Sample& s) {
  if (isOnly(s, withoutLineEnd(noResultsText(OutputKind::SpecEnvTable)))) return true;
  constexpr std::string_view kTitle = "Environment-by-species table, analysis";
  const std::string_view title = lineAt(s, 0), format = lineAt(s, 1);
  const std::size_t n = kTitle.size();
  const auto at = [&](std::size_t column, std::string_view text) { return title.substr(column, text.size()) == text; };
  return endsWithLineEnd(s) && title.size() == n + 29 && title.starts_with(kTitle) && isInteger(title.substr(n, 2)) &&
         title[n + 2] == '.' && isInteger(title.substr(n + 3, 3)) && at(n + 6, " Vars") &&
         isInteger(title.substr(n + 11, 5)) && at(n + 16, " Specs") && isInteger(title.substr(n + 22, 3)) &&
         at(n + 25, " Cov") && format.size() == 18 && format.starts_with(" (I5/") && isInteger(format.substr(5, 3)) &&
         format.ends_with("(8F9.4:/))") && lineAt(s, 2).size() == 6 && isInteger(lineAt(s, 2));
}

// The first line the engine writes, whatever an editor did to its trailing blank; each answer
// is written as a whole line.
bool isAnswerLog(const Sample& s) {
  return !s.lines.empty() && withoutTrailingBlanks(s.lines[0]) == withoutTrailingBlanks(kConLogFirstLine) &&
         endsWithLineEnd(s);
}

}  // namespace

bool carriesSignature(const fs::path& file, OutputKind kind) {
  Sample sample;
  // No writer of the suite begins a file with a byte-order mark, and no reader skips one.
  if (!sampled(file, sample) || sample.head.starts_with("\xEF\xBB\xBF")) return false;
  switch (kind) {
    case OutputKind::Solution:
      return isSolution(sample);
    case OutputKind::PrintFile:
      return isPrintFile(sample);
    case OutputKind::ScreenLog:
      return isScreenLog(sample);
    case OutputKind::SpecEnvTable:
      return isSpecEnvTable(sample);
    case OutputKind::AnswerLog:
      return isAnswerLog(sample);
  }
  return false;
}

}  // namespace engine
