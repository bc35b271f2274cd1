#include "dialogue/ResultCodes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kCodeColumns = 80;

bool endsWord(char c) { return c == ' ' || c == ',' || c == '='; }

// The word of the line around column `at`, for the refusal to quote.
std::string_view wordAt(std::string_view line, std::size_t at) {
  std::size_t start = at, end = at;
  while (start > 0 && !endsWord(line[start - 1])) --start;
  while (end < line.size() && !endsWord(line[end])) ++end;
  return line.substr(start, end - start);
}

// A place of the answer: its character and its column in the line (npos for a 0 that an
// empty place between commas gives).
struct Place {
  char code;
  std::size_t column;
};

// The answer as one character a place. Blanks are skipped and "=" ends the answer (a
// CON-file line goes on with its comment). Commas separate places: a comma first, and a comma
// whose next non-blank is another comma, give a 0 for the empty place, so "3,,4" is 3, 0, 4
// and ",,3" is 0, 0, 3; a single comma between codes only separates them, so "3,4" is 3, 4.
// Anything else is kept, to be refused when it is read as a code.
std::vector<Place> places(std::string_view line) {
  line = line.substr(0, std::min(line.size(), kCodeColumns - 1));
  std::vector<Place> out;
  bool first = true;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch == ' ') continue;
    if (ch == '=') break;
    if (ch == ',') {
      const std::size_t next = line.find_first_not_of(' ', i + 1);
      if (first) out.push_back({'0', std::string_view::npos});
      if (next != std::string_view::npos && line[next] == ',') out.push_back({'0', std::string_view::npos});
    } else {
      out.push_back({ch, i});
    }
    first = false;
  }
  return out;
}

}  // namespace

bool writesSolution(int code) {
  const int files = code > 3 ? code - 3 : code;
  return files == 2 || files == 3;
}

bool keepsDefaults(std::string_view line) {
  return line.substr(0, std::min(line.size(), kCodeColumns)).find_first_not_of(' ') == std::string_view::npos;
}

AnswerRead readResultCodes(std::string_view line, std::span<int> codes) {
  if (keepsDefaults(line)) return {};
  std::vector<Place> given = places(line);
  // Places the line leaves out are 0.
  given.resize(std::max(given.size(), codes.size()), Place{'0', std::string_view::npos});
  for (std::size_t j = 0; j < codes.size(); ++j)
    if (given[j].code < '0' || given[j].code > '9')
      return {AnswerOutcome::NotANumber, static_cast<int>(j) + 1, wordAt(line, given[j].column)};
  AnswerRead read;
  for (std::size_t j = 0; j < codes.size(); ++j) {
    codes[j] = given[j].code - '0';
    if (codes[j] > kMostResultCode && read.outcome == AnswerOutcome::Taken)
      read = {AnswerOutcome::OutOfRange, static_cast<int>(j) + 1, wordAt(line, given[j].column)};
  }
  return read;
}

}  // namespace engine
