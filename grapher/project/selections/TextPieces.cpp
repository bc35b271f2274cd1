#include "project/selections/TextPieces.h"

#include <algorithm>

#include "project/imports/TxtParser.h"

namespace grapher {

std::vector<std::string> SplitPieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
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

std::optional<long> PieceNumber(const std::string& piece) { return ParseLeadingInt(piece); }

bool PieceReader::Next(std::string& piece) {
  if (AtEnd()) return false;
  piece = pieces_[next_++];
  return true;
}

bool PieceReader::NextNumber(long& value) {
  std::string piece;
  if (!Next(piece)) return false;
  value = PieceNumber(piece).value_or(0);
  return true;
}

}  // namespace grapher
