#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "testing/GeneratedLabels.h"
#include "text/TextCuts.h"
#include "text/TextLetters.h"
#include "text/tests/Utf16Letters.h"

namespace platform {
namespace {

// Valid UTF-8 sequences give their characters and every other byte its Latin-1 letter, run by
// run, so that a name of either keeps its letters beside the other.
TEST(TextLetters, ValidUtf8GivesItsCharactersAndOtherBytesTheirLatin1Letters) {
  const struct {
    std::string bytes;
    std::u32string letters;
  } cases[] = {
      {"Poa annua", U"Poa annua"},
      {"Smet\xc3\xa1nka \xc4\x86wik\xc5\x82\x61", U"Smetánka Ćwikła"},
      {"\xe8\x8d\x89\xe5\x9c\xb0 \xf0\x9f\x8c\xbf", U"草地 🌿"},
      {"Cre\xcc\x81pide", U"Cre\u0301pide"},
      {"H\xf6he", U"H\u00f6he"},
      // An older file's name beside a new one's, on one line and abutting.
      {"\xc5\xa1 and H\xf6he", U"š and Höhe"},
      {"(H\xf6he+\xc4\x8c\x61s+Jahr)", U"(Höhe+Čas+Jahr)"},
      {"M\xfcller  \xc4\x8e\xc3\xa1 bl\xc3\xa1  \xd0\x91\xd0\xb5 \xd1\x80\xd1\x91  \xe3\x82\xb9", U"Müller  Ďá blá  Бе рё  ス"},
      {"M\xfc\xe8\x8d\x89\xf6", U"Mü草ö"},
      // An over-long form, a surrogate, a value past U+10FFFF and a character cut short are bytes.
      {"\xc0\xaf", U"\u00c0\u00af"},
      {"\xed\xa0\x80", U"\u00ed\u00a0\u0080"},
      {"\xf4\x90\x80\x80", U"\u00f4\u0090\u0080\u0080"},
      {"Pta\xc4", U"Pta\u00c4"},
      {"\xe8\x8d \xc5\xbb", U"\u00e8\u008d Ż"},
      {"Fl\xe4\x63he\r\n\xc5\xbb" "aba\n", U"Fl\u00e4che\r\nŻaba\n"},
      {"", U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textLetters(c.bytes), c.letters) << c.bytes;
    EXPECT_EQ(textLetters(utf8Of(c.letters)), c.letters) << c.bytes;
  }
  EXPECT_EQ(letterStarts("M\xfc\xe8\x8d\x89\xf6"), (std::vector<std::size_t>{0, 1, 2, 5, 6}));
}

// An older file's Latin-1 name: letters of Latin-1, none of which begins a UTF-8 sequence with
// the letter after it.
std::string latin1Name(std::mt19937& random) {
  static const char* const kLetters[] = {"\xc4", "\xd6", "\xdc", "\xe4", "\xf6", "\xfc", "\xdf", "\xe9", "\xe8",
                                         "\xe7", "\xf1", "\xc5", "\xf8", "\xe6", "H", "M", "l", "r", "e"};
  std::string name;
  for (std::size_t i = 0, length = 1 + random() % 10; i < length; ++i) name += kLetters[random() % std::size(kLetters)];
  return name;
}

// A line of names of every script, Latin-1 names among them, parted by blanks, tabs, numbers or
// nothing, shows each name as it shows alone, and takes the cells of its parts.
TEST(TextLetters, EachNameOfAMixedLineShowsAsItShowsAlone) {
  std::mt19937 random(1291);
  static const char* const kBetween[] = {"", " ", "  ", "\t", "   0.25  ", "+", "|"};
  for (std::size_t c = 0; c < readertest::propertyCases(500); ++c) {
    std::string line;
    std::u32string letters;
    std::size_t cells = 0;
    std::vector<std::size_t> starts;
    const auto add = [&](const std::string& part, const std::u32string& itsLetters) {
      for (std::size_t start : letterStarts(part))
        if (start < part.size()) starts.push_back(line.size() + start);
      line += part;
      letters += itsLetters;
      cells += textColumns(part);
    };
    for (std::size_t k = 0, names = 1 + random() % 6; k < names; ++k) {
      if (k > 0) {
        const std::string between = kBetween[random() % std::size(kBetween)];
        add(between, std::u32string(between.begin(), between.end()));
      }
      if (random() % 3 == 0) {
        const std::string name = latin1Name(random);
        std::u32string bytes;
        for (char b : name) bytes += char32_t{static_cast<unsigned char>(b)};
        add(name, bytes);
      } else {
        // Names right to left too, which the label tests' scripts leave to the drawing tests.
        static const char* const kRightToLeft[] = {"\xd9\x86\xd8\xae\xd9\x8a\xd9\x84", "\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f"};
        const std::string name =
            random() % 5 == 0 ? kRightToLeft[random() % 2] : readertest::generatedName(random);
        ASSERT_EQ(utf8Of(textLetters(name)), name);
        add(name, textLetters(name));
      }
    }
    EXPECT_EQ(textLetters(line), letters) << line;
    starts.push_back(line.size());
    EXPECT_EQ(letterStarts(line), starts) << line;
    EXPECT_EQ(textColumns(line), cells) << line;
  }
}

// A fixed-pitch line gives each letter its cells: two to a wide one, none to one drawn over
// another; a cut keeps whole letters with their accents and leaves out a wide letter that
// would pass its last cell, whichever rule reads the line.
TEST(TextLetters, ColumnsCountTheCellsOfTheLetters) {
  const struct {
    std::string bytes;
    std::size_t columns;
    std::string firstFive;
  } cases[] = {
      {"Achillea", 8, "Achil"},
      {"\xc5\xbb", 1, "\xc5\xbb"},
      {"Wi\xc4\x85z\xc3\xb3wka", 8, "Wi\xc4\x85z\xc3\xb3"},
      {"e\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65", 6, "e\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65\xcc\x81"},
      {"\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9\xe8\x8a\xb1", 10, "\xe8\x8d\x89\xe5\x9c\xb0"},
      {"a\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d", 7, "a\xe8\x8d\x89\xe5\x9c\xb0"},
      {"\xea\xb0\x80\xeb\x82\x98 \xf0\x9f\x8c\xbf", 7, "\xea\xb0\x80\xeb\x82\x98 "},
      {"\xef\xbc\xa1\xef\xbc\xa2", 4, "\xef\xbc\xa1\xef\xbc\xa2"},
      {"\xd7\xa9\xd6\xb8\xd7\x9c\xd7\x95\xd7\x9d", 4, "\xd7\xa9\xd6\xb8\xd7\x9c\xd7\x95\xd7\x9d"},
      {"\xd9\x86\xd8\xae\xd9\x8a\xd9\x84", 4, "\xd9\x86\xd8\xae\xd9\x8a\xd9\x84"},
      {"Fl\xe4\x63he", 6, "Fl\xe4\x63h"},
      {"M\xfc\xe8\x8d\x89\xf6" "ab", 7, "M\xfc\xe8\x8d\x89\xf6"},
      {"ab\r\n", 2, "ab\r\n"},
      // Vowel signs over and under their consonants take none, those beside them one; a cut
      // keeps a consonant with its signs ("कुमार", "สัตว์").
      {"\xe0\xa4\x95\xe0\xa5\x81\xe0\xa4\xae\xe0\xa4\xbe\xe0\xa4\xb0", 4, "\xe0\xa4\x95\xe0\xa5\x81\xe0\xa4\xae\xe0\xa4\xbe\xe0\xa4\xb0"},
      {"abcd\xe0\xa4\xae\xe0\xa4\xbe\xe0\xa4\x82", 6, "abcd"},
      {"\xe0\xb8\xaa\xe0\xb8\xb1\xe0\xb8\x95\xe0\xb8\xa7\xe0\xb9\x8c", 3, "\xe0\xb8\xaa\xe0\xb8\xb1\xe0\xb8\x95\xe0\xb8\xa7\xe0\xb9\x8c"},
      // Marks of scripts beyond the first plane and enclosing marks take none as well.
      {"\xf0\x91\x82\x83\xf0\x91\x82\xb3" "a\xe2\x83\x9d", 2, "\xf0\x91\x82\x83\xf0\x91\x82\xb3" "a\xe2\x83\x9d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textColumns(c.bytes), c.columns) << c.bytes;
    EXPECT_EQ(firstColumns(c.bytes, 5), c.firstFive) << c.bytes;
  }
}

// Where Unicode's own rules and a rule of marks alone part: Thai and Lao AM are letters that
// belong to the consonant before them, a flag is two letters, a Hangul syllable written letter by
// letter is one, and so is an emoji with its skin tone or joined to another; each takes the cells
// of its letters. The same letters in UTF-16 part alike, where a toolkit's own rule (syllables of
// Indic scripts) parts Myanmar's medial from its consonant and a Thai tone mark typed after AM
// from both.
TEST(TextLetters, WholeLettersAreUnicodesClusters) {
  const struct {
    std::u32string letters;
    std::vector<std::size_t> lettersBefore;  // the letters before each whole letter's start
    std::size_t cells;
  } cases[] = {
      {U"\u0E25\u0E33", {0, 2}, 2},                      // ลำ
      {U"\u0E84\u0EB3x", {0, 2, 3}, 3},                  // ຄຳx
      {U"\U0001F1E8\U0001F1FF", {0, 2}, 2},               // 🇨🇿
      {U"\U0001F1E8\U0001F1FF\U0001F1E9\U0001F1EA", {0, 2, 4}, 4},
      {U"\u1112\u1161\u11AB\u1100\u1161", {0, 3, 5}, 4},  // 한가 as letters
      {U"e\u0301\u0915\u093F\u09AE\u09BE", {0, 2, 4, 6}, 5},
      {U"\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F33E", {0, 2, 5}, 6},
      {U"a\r\nb", {0, 1, 3, 4}, 2},
      {U"\u1019\u103C\u1014\u103A\u1019\u102C", {0, 2, 4, 5, 6}, 5},  // မြန်မာ
      {U"\u0E01\u0E33\u0E48", {0, 3}, 2},                            // กำ่
  };
  for (const auto& c : cases) {
    const std::string bytes = utf8Of(c.letters);
    const std::vector<std::size_t> starts = letterStarts(bytes);
    std::vector<std::size_t> unitOfLetter;
    const std::u16string units = utf16Of(c.letters, unitOfLetter);
    std::vector<std::size_t> expected, expectedUnits;
    for (const std::size_t before : c.lettersBefore) {
      expected.push_back(starts[before]);
      expectedUnits.push_back(unitOfLetter[before]);
    }
    EXPECT_EQ(wholeLetterStarts(bytes), expected) << bytes;
    EXPECT_EQ(wholeLetterStarts(units), expectedUnits) << bytes;
    EXPECT_EQ(textColumns(bytes), c.cells) << bytes;
  }
}

// Names of every script, letters with marks among them, are split only between whole letters:
// each cut of the cells keeps the letters' marks, and the cuts grow letter by letter.
TEST(TextLetters, CutsKeepEachLetterWithItsMarks) {
  std::mt19937 random(1361);
  for (std::size_t c = 0; c < readertest::propertyCases(500); ++c) {
    const std::string name = readertest::generatedName(random);
    const std::vector<std::size_t> whole = wholeLetterStarts(name);
    ASSERT_EQ(whole.back(), name.size());
    for (std::size_t k = 0; k + 1 < whole.size(); ++k)
      EXPECT_FALSE(isCombiningLetter(textLetters(name.substr(whole[k], whole[k + 1] - whole[k])).front())) << name;
    for (std::size_t columns = 0; columns <= textColumns(name); ++columns) {
      const std::string cut = firstColumns(name, columns);
      EXPECT_NE(std::find(whole.begin(), whole.end(), cut.size()), whole.end()) << name << " in " << columns;
      EXPECT_LE(textColumns(cut), columns) << name;
    }
    EXPECT_EQ(firstColumns(name, textColumns(name)), name);
  }
}

// Cuts of a limit of bytes or of UTF-16 units, from the start or to the end, fall between whole
// letters at or within the limit: a letter with its accent, a wide letter, a letter past U+FFFF
// or a flag that straddles the limit is left out whole, and a fixed field is filled with blanks.
TEST(TextCuts, CutsAtALimitFallBetweenWholeLetters) {
  const struct {
    std::u32string letters;
    std::size_t limit;
    std::size_t within, lastFrom;  // by byte
    std::string field;             // the text in a field of `limit` bytes
  } cases[] = {
      {U"abcde\u0301f", 5, 4, 3, "abcd "},
      {U"\u8349\u5730", 4, 3, 3, "\xe8\x8d\x89 "},  // 草地
      {U"\U0001F33Fx", 1, 0, 4, " "},               // 🌿x
      {U"\U0001F1E8\U0001F1FF\U0001F1E9\U0001F1EA", 12, 8, 8, "\xf0\x9f\x87\xa8\xf0\x9f\x87\xbf    "},
      {U"ab", 4, 2, 0, "ab  "},
  };
  for (const auto& c : cases) {
    const std::string bytes = utf8Of(c.letters);
    EXPECT_EQ(wholeLettersWithin(bytes, c.limit), c.within) << bytes;
    EXPECT_EQ(lastWholeLettersFrom(bytes, c.limit), c.lastFrom) << bytes;
    EXPECT_EQ(fixedField(bytes, c.limit), c.field) << bytes;
  }
  // An older file's Latin-1 letters are a byte each.
  EXPECT_EQ(fixedField("H\xf6he", 2), "H\xf6");
  EXPECT_EQ(lastWholeLettersFrom("H\xf6he", 3), 1u);
}

}  // namespace
}  // namespace platform
