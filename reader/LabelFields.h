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

// The fields of a line's `count` labels. By their 8 bytes wherever the line reads whole so (no
// label's end cuts a character, nothing stands past its last label); a line that does not, but
// reads whole by characters (nothing past its last label, no label past its end that bytes find
// on it), is read by characters (byCharacters is then set).
LabelFields labelFields(std::string_view text, std::size_t count, bool& byCharacters);

// A name that runs on past its label into label k (from 1), which begins inside a word of small
// letters that the label before holds: where that word begins after a blank within the label
// before, or label k holds another word after it. Empty for labels of 8 letters written
// together (`AchilleaCarex`, `BellperePoa prat`), which begin with a capital or on a blank.
std::string_view nameRunningOn(std::string_view text, const LabelFields& fields, std::size_t k);

}  // namespace datafile
