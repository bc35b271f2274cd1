#pragma once
// Names in the scripts a table's fixed-pitch font may lack, drawn by a seeded generator, and the
// rows of a ranked table of them as the engine writes them: blanks, the row's number, the name
// padded to ten cells and numbers right-aligned in columns of nine.
#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "text/TextLetters.h"

namespace platformtest {

// Whole letters of a script (a letter with its marks), UTF-8.
inline const std::vector<std::vector<std::string>>& scriptLetters() {
  static const std::vector<std::vector<std::string>> all = {
      {"P", "o", "a", "C", "r", "e", "e\u0301", "o\u0308"},
      // Consonants with vowel signs over, under and beside them, and with a virama that joins
      // the next one ("क्", "ক্ষ", "க்", "ស្ត").
      {"\u0915\u094d", "\u0915\u0941", "\u0938\u0902", "\u0928\u093e", "\u0937\u093f", "\u0930"},
      {"\u0995\u09cd\u09b7", "\u09ae\u09be", "\u09a8"},
      {"\u0ba4", "\u0bae", "\u0bae\u0bbf", "\u0b95\u0bcd"},
      {"\u1780", "\u1798\u17c9", "\u179f\u17d2\u178f"},
      {"\u0f40", "\u0f66\u0f90", "\u0f56\u0f7c"},
      // Thai and Lao AM belong to the letter before them ("ลำ", "ຄຳ").
      {"\u0e25\u0e33", "\u0e44", "\u0e1c", "\u0e2a\u0e31", "\u0e1b\u0e48", "\u0e14\u0e35"},
      {"\u0e84\u0eb3", "\u0e81", "\u0e99"},
      {"\u05d0", "\u05dc", "\u05d5", "\u05df"},
      // Arabic with a mark on a joined letter and a zero-width non-joiner ("مُ", "ی‌").
      {"\u0645\u064f", "\u062d", "\u0645", "\u06cc\u200c", "\u0646"},
      {"\u03b1", "\u03bb", "\u8349", "\u5730"},
      // A Hangul syllable, and the same written as its letters.
      {"\uac01", "\u1100\u1161\u11a8", "\u1102\u1161"},
      // A letter with a variation selector, a flag of two regional indicators.
      {"\u845b\U000E0100", "\u2744\ufe0f", "\U0001F1E8\U0001F1FF", "x"},
  };
  return all;
}

// A name of one to six whole letters of one script, now and then followed by Latin letters
// ("क्ab"), at most nine cells wide.
inline std::string scriptName(std::mt19937& random) {
  const std::vector<std::string>& letters = scriptLetters()[random() % scriptLetters().size()];
  std::string name;
  for (std::size_t i = 0, length = 1 + random() % 6; i < length; ++i) name += letters[random() % letters.size()];
  if (random() % 4 == 0) name += "ab";
  return platform::firstColumns(name, 9);
}

// Letters of every kind a name may hold, by script and by Unicode's general category, each kind
// a list of whole letters (UTF-8): scripts few machines have a face for, controls of direction
// and joiners, signs that stand before the digits they go with, private use, code points that
// are no letter yet (unassigned, noncharacters), marks with no letter before them, and
// separators of lines and paragraphs.
inline const std::vector<std::vector<std::string>>& everyKindOfLetter() {
  static const std::vector<std::vector<std::string>> all = {
      {"P", "o", "a", "\u017b", "e\u0301"},
      {"\u03bb", "\u0436", "\u8349", "\uac01", "\U0001F33F", "\U0001F469\u200d\U0001F52C"},
      {"\u05d0", "\u05dc", "\u0639", "\u0645\u200c", "\u06cc", "\u0645\u064f"},
      {"\u0915\u094d", "\u0995\u09cd\u09b7", "\u0e25\u0e33", "\u0e84\u0eb3"},
      // Tibetan, Khmer, Myanmar, Kannada, Mongolian, Adlam, and Hangul written as its letters.
      {"\u0f40", "\u0f66\u0f90", "\u1780", "\u179f\u17d2\u178f", "\u1019\u103c", "\u0c95", "\u0c95\u0cbf", "\u1820",
       "\u182e\u1820", "\U0001E900", "\U0001E922", "\u1100\u1161", "\u1102\u1165\u11a8"},
      // Format letters: joiners, marks, embeddings, overrides and isolates of direction, a
      // variation selector, a soft hyphen, a word joiner, a byte order mark.
      {"\u200c", "\u200d", "\u200e", "\u200f", "\u061c", "\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066",
       "\u2067", "\u2068", "\u2069", "\ufe0f", "\u00ad", "\u2060", "\ufeff"},
      // Number signs that stand before their digits, and Arabic-Indic digits.
      {"\u0600", "\u0601", "\u06dd", "\u08e2", "\U000110BD", "\u0661", "\u0662", "\u06f1"},
      {"\ue000", "\uf8ff", "\U000F0000", "\U0010FFFD"},
      {"\u0378", "\u0379", "\u05ff", "\ufdd0", "\U0002FFFE", "\U0010FFFF"},
      {"\u0301", "\u0e48", "\u093f", "\u1ab0", "\u20dd"},
      // Separators of lines and paragraphs, and blanks that are no space.
      {"\u2028", "\u2029", "\ufdd1", "\u00a0", "\u3000", "\u2009"},
  };
  return all;
}

// A name of one to six whole letters, each of a kind drawn for it among at most two kinds, at
// most nine cells wide.
inline std::string nameOfEveryKind(std::mt19937& random) {
  const auto& kinds = everyKindOfLetter();
  const std::size_t first = random() % kinds.size(), second = random() % kinds.size();
  std::string name;
  for (std::size_t i = 0, length = 1 + random() % 6; i < length; ++i) {
    const std::vector<std::string>& letters = kinds[random() % 2 ? first : second];
    name += letters[random() % letters.size()];
  }
  return platform::firstColumns(name, 9);
}

struct RankedRow {
  std::string text;
  std::string number;                                     // the row's number
  std::vector<std::pair<std::string, std::size_t>> cells;  // each number and the cell it begins at
};

// "  12 name      -0.612    0.381     11.5": the same numbers in every row.
inline RankedRow rankedRow(std::size_t row, const std::string& name) {
  RankedRow ranked;
  ranked.number = std::to_string(row);
  ranked.text = "  " + std::string(3 - std::min<std::size_t>(ranked.number.size(), 3), ' ') + ranked.number + " " + name;
  ranked.text += std::string(10 - platform::textColumns(name), ' ');
  for (const std::string number : {"-0.612", "0.381", "11.5"}) {
    ranked.text += std::string(9 - number.size(), ' ');
    ranked.cells.push_back({number, platform::textColumns(ranked.text)});
    ranked.text += number;
  }
  return ranked;
}

}  // namespace platformtest
