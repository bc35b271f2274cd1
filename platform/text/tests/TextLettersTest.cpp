#include <gtest/gtest.h>

#include <string>

#include "text/TextLetters.h"

namespace platform {
namespace {

// Valid UTF-8 gives its characters; a line with any ill-formed sequence is an older file's
// Latin-1, one letter a byte, whatever sequences in it would decode; each line is judged alone.
TEST(TextLetters, ValidUtf8LinesGiveTheirCharactersAndOtherLinesTheirBytes) {
  const struct {
    std::string bytes;
    std::u32string letters;
  } cases[] = {
      {"Poa annua", U"Poa annua"},
      {"Smet\xc3\xa1nka \xc4\x86wik\xc5\x82\x61", U"Smetánka Ćwikła"},
      {"\xe8\x8d\x89\xe5\x9c\xb0 \xf0\x9f\x8c\xbf", U"草地 🌿"},
      {"Cre\xcc\x81pide", U"Cre\u0301pide"},
      {"H\xf6he", U"H\u00f6he"},
      {"\xc5\xa1 and H\xf6he", U"\u00c5\u00a1 and H\u00f6he"},
      // An over-long form, a surrogate, a value past U+10FFFF and a character cut short.
      {"\xc0\xaf", U"\u00c0\u00af"},
      {"\xed\xa0\x80", U"\u00ed\u00a0\u0080"},
      {"\xf4\x90\x80\x80", U"\u00f4\u0090\u0080\u0080"},
      {"Pta\xc4", U"Pta\u00c4"},
      {"Fl\xe4\x63he\r\n\xc5\xbb" "aba\n", U"Fl\u00e4che\r\nŻaba\n"},
      {"", U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textLetters(c.bytes), c.letters) << c.bytes;
    EXPECT_EQ(textLetters(utf8Of(c.letters)), c.letters) << c.bytes;
  }
}

// A fixed-pitch line gives a place to each letter but the ones drawn over another, and a cut
// keeps whole letters with their accents, whichever rule reads the line.
TEST(TextLetters, ColumnsCountTheLettersThatTakeAPlace) {
  const struct {
    std::string bytes;
    std::size_t columns;
    std::string firstFour;
  } cases[] = {
      {"Achillea", 8, "Achi"},
      {"\xc5\xbb", 1, "\xc5\xbb"},
      {"Wi\xc4\x85z\xc3\xb3wka", 8, "Wi\xc4\x85z"},
      {"e\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65", 5, "e\xcc\x81\x65\xcc\x81\x65\xcc\x81\x65\xcc\x81"},
      {"\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9\xe8\x8a\xb1", 5, "\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9"},
      {"Fl\xe4\x63he", 6, "Fl\xe4\x63"},
      {"ab", 2, "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textColumns(c.bytes), c.columns) << c.bytes;
    EXPECT_EQ(firstColumns(c.bytes, 4), c.firstFour) << c.bytes;
  }
}

}  // namespace
}  // namespace platform
