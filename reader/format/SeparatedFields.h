#pragma once
// The fields of a line of the engine's tabbed SOL layout. Its numbers and labels stand in fixed
// columns (a label may hold any character, the separator too); the values after them each follow
// the field separator, which the initialization file may make a TAB, a blank, a comma, a bar or
// any other character: the character in the column where the values begin says which it is.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fmtio {

// Where a line's values begin, at their first separator (0-based): a score row after its number
// and quoted 9-column label, the summary row after its quoted 12-column label, the centroid row
// after its name.
inline constexpr std::size_t kScoreRowValues = 17;
inline constexpr std::size_t kSummaryRowValues = 19;
inline constexpr std::size_t kCentroidRowValues = 18;
// The columns of the summary row's label and of the centroid row's name.
inline constexpr std::size_t kSummaryLabelColumn = 6;
inline constexpr std::size_t kSummaryLabelWidth = 12;
inline constexpr std::size_t kCentroidNameColumn = 9;

// Up to `most` fields from column `at` on, each behind the separator that stands there; a blank
// separator may be followed by the blanks that right-justify its value. A field ends at the next
// separator or at the end of the line; fields are as written, blanks kept. None when the line
// ends before `at`, or when a number may hold the separator (separatorProblem).
std::vector<std::string_view> separatedFields(std::string_view line, std::size_t at, std::size_t most);

// For a line whose separator at `at` is a character a number may hold (a point, a sign, a digit,
// an exponent letter), which splits the values it parts, why its values cannot be read; nothing
// otherwise. The engine refuses such a separator, but a file written before it did may hold one.
std::optional<std::string> separatorProblem(std::string_view line, std::size_t at);

}  // namespace fmtio
