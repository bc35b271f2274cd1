#pragma once
// Where the labels of a label line lie: 8 bytes a label, as the programs write them, or 8
// characters, as other tools pad labels written in UTF-8.
#include <cstddef>
#include <string_view>
#include <vector>

namespace datafile {

inline constexpr std::size_t kLabelWidth = 8;

// Where each of a line's labels begins, by byte, with where the last one ends after them.
using LabelFields = std::vector<std::size_t>;

// What a line shows of how its file pads labels.
enum class LinePadding {
  Neither,     // it reads alike both ways, or whole neither way: by bytes
  Bytes,       // it reads whole by bytes only
  Characters,  // it reads whole by characters only
  Either,      // it reads whole both ways, and differently: the file's other lines decide
};

// The two ways of placing a line's `count` labels. Either way a line reads whole only where each
// label begins with its name (none begins with a blank, but a blank one). A line reads whole by
// bytes where no label's end cuts a character and nothing stands past its last label; whole by
// characters where nothing
// stands past its last label, no label that bytes find on it lies past its end, each label holds
// a name and then blanks (no run of blanks within it is followed by more text), and the line ends
// where a padding by characters ends it (its last label padded to 8 characters, or cut after its
// last letter).
struct LinePlacing {
  LabelFields bytes;
  LabelFields characters;  // as bytes where the line holds no UTF-8 letter of several bytes
  LinePadding padding = LinePadding::Neither;
};

LinePlacing placeLabels(std::string_view text, std::size_t count);

// A name that runs on past its label into label k (from 1), which begins inside a word of small
// letters that the label before holds: where that word begins after a blank within the label
// before, or label k holds another word after it. Empty for labels of 8 letters written
// together (`AchilleaCarex`, `BellperePoa prat`), which begin with a capital or on a blank.
std::string_view nameRunningOn(std::string_view text, const LabelFields& fields, std::size_t k);

}  // namespace datafile
