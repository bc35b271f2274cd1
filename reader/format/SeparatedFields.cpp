/*
 * Cuts a line at whichever character stands in the starting column, once separatorProblem has
 * found no fault with it. The fields are views into the caller's line, which must outlive them.
 */
#include "format/SeparatedFields.h"

#include <algorithm>

#include "format/FieldParse.h"

namespace fmtio {

std::vector<std::string_view> separatedFields(std::string_view line, std::size_t at, std::size_t most) {
  std::vector<std::string_view> fields;
  if (at >= line.size() || separatorProblem(line, at)) return fields;
  const char separator = line[at];
  while (fields.size() < most && at < line.size() && line[at] == separator) {
    std::size_t begin = at + 1;
    // Without this skip, padding blanks would each give an empty field; if only blanks remain, one
    // empty field ends the list.
    if (separator == ' ') begin = std::min(line.find_first_not_of(' ', begin), line.size());
    const std::size_t end = std::min(line.find(separator, begin), line.size());
    fields.push_back(line.substr(begin, end - begin));
    // Rests on the next separator, not past it, so ",,5" gives an empty field and "5".
    at = end;
  }
  return fields;
}

std::optional<std::string> separatorProblem(std::string_view line, std::size_t at) {
  if (at >= line.size() || !standsInNumbers(line[at])) return std::nullopt;
  return std::string("The values are parted by '") + line[at] +
         "', which a number may hold: they cannot be told apart. Run the analysis again with another field separator";
}

}  // namespace fmtio
