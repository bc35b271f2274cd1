/*
 * Cuts pasted text into its non-empty lines and hands them out in order, as text or as whole
 * numbers.
 */
#include "project/selections/TextPieces.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"

namespace grapher {

std::vector<std::string> SplitPieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      // CR LF would leave an empty piece between its two characters, so empty ones are dropped.
      // "5", a blank line and "A" therefore give just 5 and A.
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece.push_back(c);
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

int CountLineFeeds(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::optional<long> PieceNumber(const std::string& piece) {
  // Pasted text: "12abc" or "3.5" is no item 12 or 3.
  const std::optional<double> number = platform::wholeNumber(piece);
  constexpr double kLongRange = 9.2e18;
  if (platform::pointGroupingDoubt(piece) || !number || std::floor(*number) != *number || std::fabs(*number) > kLongRange) return std::nullopt;
  return static_cast<long>(*number);
}

bool PieceReader::Next(std::string& piece) {
  if (AtEnd()) return false;
  piece = pieces_[next_++];
  return true;
}

// The piece is used up even when it is no number, so a failed call cannot be repeated as Next. On
// failure value keeps its old content.
bool PieceReader::NextNumber(long& value) {
  std::string piece;
  if (!Next(piece)) return false;
  const std::optional<long> number = PieceNumber(piece);
  if (!number) return false;
  value = *number;
  return true;
}

}  // namespace grapher
