// How labels are laid out in the engine's files: a species' label in 9 columns with a blank
// between its halves that cuts no letter, and labels shown to people in 8 characters.
#include "Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "text/TextCuts.h"
#include "testing/GeneratedLabels.h"
#include "text/TextLetters.h"

namespace datafile {
namespace {

Label label(const std::string& text) { return Label::fromText(text); }

// The blank stands after the 4th byte, or before the whole letter (of several bytes, with its
// marks, Thai AM with its consonant, a flag's two letters) that holds it; each layout reads back
// as the label.
TEST(LabelLayout, HalvesApartCutNoLetterAndReadBack) {
  const struct {
    const char* what;
    std::string label, apart;
  } cases[] = {
      {"ASCII", "Carex ac", "Care x ac"},
      {"a letter of two bytes at the 4th byte", "Pta\xc4\x8dine", "Pta \xc4\x8dine"},
      {"a letter of two bytes ending at the 4th byte", "\xc5\x81\xc4\x85ka", "\xc5\x81\xc4\x85 ka  "},
      {"letters of three bytes", "\xe8\x8d\x89\xe5\x9c\xb0", "\xe8\x8d\x89 \xe5\x9c\xb0  "},
      {"a letter of four bytes", "a\xf0\x9f\x8c\xbf" "bcd", "a \xf0\x9f\x8c\xbf" "bcd"},
      // A letter keeps its marks: "aकु", "สั", "äb̈cd", a blank with an accent.
      {"a consonant and its vowel sign", "a\xe0\xa4\x95\xe0\xa5\x81", "a \xe0\xa4\x95\xe0\xa5\x81 "},
      {"a consonant and its mark over the 4th byte", "\xe0\xb8\xaa\xe0\xb8\xb1", " \xe0\xb8\xaa\xe0\xb8\xb1  "},
      {"an accent after the 4th byte", "\xc3\xa4\x62\xcc\x88\x63\x64", "\xc3\xa4 \x62\xcc\x88\x63\x64 "},
      {"a letter with its accent at a blank", "abc \xcc\x81xy", "abc  \xcc\x81xy"},
      // Letters that are no marks yet belong to the letter before: "ลำxx", "ຄຳ", "🇨🇿".
      {"Thai SARA AM", "\xe0\xb8\xa5\xe0\xb8\xb3xx", " \xe0\xb8\xa5\xe0\xb8\xb3xx"},
      {"Lao AM", "\xe0\xba\x84\xe0\xba\xb3", " \xe0\xba\x84\xe0\xba\xb3  "},
      {"a flag", "\xf0\x9f\x87\xa8\xf0\x9f\x87\xbf", " \xf0\x9f\x87\xa8\xf0\x9f\x87\xbf"},
      // No UTF-8 (Latin-1 "Grün°C"): its bytes part at the 4th, whatever they look like.
      {"Latin-1", "Gr\xfcn\xb0" "C", "Gr\xfcn \xb0" "C  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(label(c.label).halvesApart(), c.apart) << c.what;
    EXPECT_EQ(Label::fromHalvesApart(c.apart), label(c.label)) << c.what;
  }
  EXPECT_EQ(Label::fromHalvesApart("Poa"), label("Poa"));  // a line cut short
}

// The layouts earlier versions wrote read back as their labels, and only a blank is taken out:
// the blank after the 4th byte whatever it cut, before the character that holds the 4th byte
// (its mark, SARA AM, a flag's second letter), or before a letter with the marks an earlier rule
// knew. Columns with no blank where any layout puts it are refused.
TEST(LabelLayout, EveryEarlierLayoutReadsBack) {
  const struct {
    const char* what;
    std::string columns, label;
  } cases[] = {
      {"the 4th byte, inside a letter of two", "Pta\xc4 \x8dine", "Pta\xc4\x8dine"},
      {"the 4th byte, inside a letter of three", "\xe8\x8d\x89\xe5 \x9c\xb0  ", "\xe8\x8d\x89\xe5\x9c\xb0"},
      {"before a vowel sign (कुxy)", "\xe0\xa4\x95 \xe0\xa5\x81xy", "\xe0\xa4\x95\xe0\xa5\x81xy"},
      {"before a vowel sign (कि)", "\xe0\xa4\x95 \xe0\xa4\xbf  ", "\xe0\xa4\x95\xe0\xa4\xbf"},
      {"before a Bengali vowel sign (কি)", "\xe0\xa6\x95 \xe0\xa6\xbf  ", "\xe0\xa6\x95\xe0\xa6\xbf"},
      {"before a Thai mark (สั)", "\xe0\xb8\xaa \xe0\xb8\xb1  ", "\xe0\xb8\xaa\xe0\xb8\xb1"},
      {"before an accent, decomposed (Abéx)", "Abe \xcc\x81x  ", "Abe\xcc\x81x"},
      {"before an accent's letter (Abéx)", "Ab e\xcc\x81x  ", "Abe\xcc\x81x"},
      {"before SARA AM (ลำxx)", "\xe0\xb8\xa5 \xe0\xb8\xb3xx", "\xe0\xb8\xa5\xe0\xb8\xb3xx"},
      {"before a flag's second letter", "\xf0\x9f\x87\xa8 \xf0\x9f\x87\xbf", "\xf0\x9f\x87\xa8\xf0\x9f\x87\xbf"},
      {"a label's own blank before", "a be \xcc\x81xy", "a be\xcc\x81xy"},
  };
  for (const auto& c : cases) EXPECT_EQ(Label::fromHalvesApart(c.columns), label(c.label)) << c.what;
  EXPECT_EQ(Label::fromHalvesApart("Achillea1"), std::nullopt);
}

// Whichever unit an earlier writer put the blank before (a character, a letter with some of its
// marks, Unicode's whole letter), the label of every script reads back as written.
TEST(LabelLayout, GeneratedLabelsReadBackFromEveryLayout) {
  std::mt19937 random(144);
  for (std::size_t c = 0; c < readertest::propertyCases(2000); ++c) {
    const Label l = label(readertest::labelOf(readertest::generatedName(random)));
    const std::string t(l.text());
    const std::vector<std::size_t> characters = platform::letterStarts(t);
    const std::vector<std::size_t> whole = platform::wholeLetterStarts(t);
    const std::size_t wholeStart = *std::prev(std::upper_bound(whole.begin(), whole.end(), std::size_t{4}));
    const std::size_t characterStart = *std::prev(std::upper_bound(characters.begin(), characters.end(), std::size_t{4}));
    for (const std::size_t at : characters) {
      if (at < wholeStart || at > characterStart) continue;
      const std::string columns = t.substr(0, at) + ' ' + t.substr(at);
      EXPECT_EQ(Label::fromHalvesApart(columns), l) << columns;
    }
  }
}

// A name longer than a label is cut between whole letters: a letter whose marks pass the 8th
// byte is left out with them, never kept without them ("Poa कुल", "abcสั้น", "abcdefé").
TEST(LabelLayout, ANameIsCutBetweenWholeLetters) {
  const struct {
    std::string name, label;
  } cases[] = {
      {"Poa \xe0\xa4\x95\xe0\xa5\x81\xe0\xa4\xb2", "Poa     "},
      {"abc\xe0\xb8\xaa\xe0\xb8\xb1\xe0\xb9\x89\xe0\xb8\x99", "abc     "},
      {"ab\xe0\xb8\xaa\xe0\xb8\xb1x", "ab\xe0\xb8\xaa\xe0\xb8\xb1"},
      {"abcdefe\xcc\x81", "abcdef  "},
      {"abcdefgh\xcc\x81", "abcdefg "},
      {"\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d", "\xe8\x8d\x89\xe5\x9c\xb0  "},
  };
  for (const auto& c : cases) EXPECT_EQ(label(c.name).text(), c.label) << c.name;
}

// Labels of names in every script: apart in halves they stay valid UTF-8 in their 9 bytes and read
// back as written; shown, they take 8 cells, and 9 apart in halves.
TEST(LabelLayout, GeneratedLabelsKeepTheirLettersAndColumns) {
  std::mt19937 random(120);
  for (std::size_t c = 0; c < readertest::propertyCases(2000); ++c) {
    const Label l = label(readertest::labelOf(readertest::generatedName(random)));
    const std::string apart = l.halvesApart();
    ASSERT_EQ(apart.size(), 9u) << l.text();
    EXPECT_TRUE(platform::isUtf8(apart)) << apart;
    EXPECT_EQ(Label::fromHalvesApart(apart), l) << apart;
    EXPECT_EQ(platform::textColumns(l.shown()), 8u) << l.text();
    EXPECT_EQ(platform::textColumns(l.shownHalvesApart()), 9u) << l.text();
    EXPECT_EQ(l.shown().substr(0, 8), l.text());
  }
}

// Text padded to the cells of a fixed-pitch font: a wide letter takes two, an accent drawn over
// a letter none, a byte of no UTF-8 (Latin-1) one.
TEST(LabelLayout, PaddedToColumnsAsShown) {
  const struct {
    std::string text, padded;
  } cases[] = {
      {"Achillea", "Achillea"},
      {"\xc5\x81\xc4\x85ka", "\xc5\x81\xc4\x85ka    "},
      {"Gr\xfcn", "Gr\xfcn    "},
      {"\xe8\x8d\x89\xe5\x9c\xb0", "\xe8\x8d\x89\xe5\x9c\xb0    "},
      {"Cre\xcc\x81pi", "Cre\xcc\x81pi   "},
      {"\xea\xb0\x80 \xf0\x9f\x8c\xbf", "\xea\xb0\x80 \xf0\x9f\x8c\xbf   "},
      {"Achillea millefolium", "Achillea millefolium"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::padToColumns(c.text, 8), c.padded) << c.text;
}

}  // namespace
}  // namespace datafile
