/*
 * Sorts a file-name answer into default, skip or name by fixed columns. A replayed line first
 * loses its margin in nameFieldOf; fileAnswerOf then tests for the default before the skip, and
 * takes as a name whatever neither claims.
 */
#include "dialogue/FileAnswer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kBlankTestColumns = 40;

bool asksForIniName(std::string_view answer) {
  // Eight columns are compared from column 1 or 2, so "from ini.con" matches too, while mixed case
  // such as "From ini" does not.
  for (std::size_t start : {1u, 2u}) {
    const std::string word = columns(answer, start, start + 7);
    if (word == "from ini" || word == "FROM INI") return true;
  }
  return false;
}

}  // namespace

std::string columns(std::string_view text, std::size_t first, std::size_t last) {
  std::string padded(text);
  // The padding keeps substr from throwing when `first` lies past the end of the text; `first`
  // must be at least 1.
  padded.resize(std::max(padded.size(), last), ' ');
  return padded.substr(first - 1, last - first + 1);
}

std::string_view nameFieldOf(std::string_view line) {
  return line.substr(std::min<std::size_t>(1, line.size()), kMaxFileName);
}

bool isSkip(std::string_view answer, std::size_t columns) {
  if (answer.empty() || (answer[0] != 'S' && answer[0] != 's')) return false;
  // Only the first `columns` characters count: with 8, text from column 9 on does not undo the
  // skip.
  for (std::size_t i = 1; i < columns && i < answer.size(); ++i)
    if (answer[i] != ' ') return false;
  return true;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

FileAnswer fileAnswerOf(std::string_view field) {
  // A line written by hand may carry its comment within the field.
  field = field.substr(0, field.find('='));
  if (columns(field, 1, kBlankTestColumns) == std::string(kBlankTestColumns, ' ') || asksForIniName(field))
    return {FileAnswerKind::Default, {}};
  if (isSkip(field, 8) || (!field.empty() && field[0] == ' ' && isSkip(field.substr(1), 8)))
    return {FileAnswerKind::Skip, {}};
  return {FileAnswerKind::Name, trimmed(field)};
}

}  // namespace engine
