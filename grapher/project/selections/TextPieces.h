#pragma once
// The clipboard text forms of groups, classifications and series: CR LF lines, read back as the
// non-empty pieces between CR and LF characters.
#include <optional>
#include <string>
#include <vector>

namespace grapher {

std::vector<std::string> SplitPieces(const std::string& text);
int CountLineFeeds(const std::string& text);
// A piece that is wholly a whole number (blanks around it allowed); none for any other piece,
// whatever it begins with, and none for one whose point may group digits on the desktop ("1.000"
// may be 1000 there).
std::optional<long> PieceNumber(const std::string& piece);

// Reads pieces in order.
class PieceReader {
 public:
  explicit PieceReader(const std::string& text) : pieces_(SplitPieces(text)) {}
  bool Next(std::string& piece);
  // False at the end and at a piece that is no whole number.
  bool NextNumber(long& value);
  bool AtEnd() const { return next_ >= pieces_.size(); }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
};

}  // namespace grapher
