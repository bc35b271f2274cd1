#include "format/FormatReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace fmtio {
namespace {

ReadStatus readReals(const char* format, const char* text, std::vector<float>& values, int* sample = nullptr,
                     std::vector<UnreadText>* unread = nullptr) {
  TextLineSource source(text);
  InputList items;
  if (sample) items.integers(sample);
  items.reals(values.data(), values.size());
  return readFormatted(Format::compile(format), source, items, unread);
}

TEST(FormatReader, NumericFields) {
  struct Case {
    const char* format;
    const char* text;
    float expected;
  };
  const Case cases[] = {
      {"(F6.2)", "   150", 1.5f},      // implied decimals
      {"(F6.2)", "  1.5 ", 1.5f},      // a written point wins
      {"(F6.2)", "      ", 0.0f},      // blank field
      {"(F6.2)", "  ", 0.0f},          // short line
      {"(F5.2)", "1 2 3", 1.23f},      // blanks inside are ignored
      {"(F6.2)", "  -150", -1.5f},
      {"(E8.2)", " 1.5E+02", 150.0f},  // exponent letter
      {"(F8.2)", "  1.5D-1", 0.15f},
      {"(F8.1)", "   15+02", 150.0f},  // sign right after the digits starts the exponent
      {"(G6.0)", "   2.5", 2.5f},
      {"(2X,F3.0)", "xx 42", 42.0f},  // skip
      {"(T4,F2.0)", "abc12", 12.0f},  // tab
  };
  for (const Case& c : cases) {
    std::vector<float> v(1, -99.0f);
    EXPECT_EQ(readReals(c.format, c.text, v), ReadStatus::Ok) << c.format << " [" << c.text << "]";
    EXPECT_FLOAT_EQ(v[0], c.expected) << c.format << " [" << c.text << "]";
  }
}

TEST(FormatReader, BadFieldsAreReadErrors) {
  const char* bad[][2] = {{"(I5)", "  1.5"}, {"(I5)", "  abc"}, {"(F5.1)", " 1.2x"},
                          {"(F6.1)", "1.5E"}, {"(F9.0)", "  1.0E+99"}, {"(I12)", "99999999999"}};
  for (const auto& b : bad) {
    TextLineSource source(b[1]);
    std::vector<float> r(1);
    int i = 0;
    InputList items;
    if (b[0][1] == 'I') items.integers(&i);
    else items.reals(r.data());
    EXPECT_EQ(readFormatted(Format::compile(b[0]), source, items), ReadStatus::Error) << b[0] << " " << b[1];
  }
}

TEST(FormatReader, ReversionTakesFurtherLinesAndSkipsTheRest) {
  // A sample and 25 values under (I5,10F6.2) take three lines; reversion reaches the I5
  // again, which then reads the first value of each continuation line.
  std::string text = "    7" + std::string(12, ' ') + "   100\n";
  text += "   11" + std::string(60, ' ') + "\n";
  text += "    3   250   300   350   400   450\n";
  text += "    8\n";
  std::vector<float> v(25, -1.0f);
  int sample = 0;
  TextLineSource source(text);
  InputList items;
  items.integers(&sample).reals(v.data(), v.size());
  auto format = Format::compile("(I5,10F6.2)");
  ASSERT_EQ(readFormatted(format, source, items), ReadStatus::Ok);
  EXPECT_EQ(sample, 7);
  EXPECT_FLOAT_EQ(v[2], 1.0f);
  EXPECT_FLOAT_EQ(v[10], 11.0f);
  EXPECT_FLOAT_EQ(v[20], 0.0f);
  EXPECT_FLOAT_EQ(v[21], 3.0f);
  EXPECT_FLOAT_EQ(v[24], 3.5f);
  InputList one;
  one.integers(&sample);
  ASSERT_EQ(readFormatted(format, source, one), ReadStatus::Ok);
  EXPECT_EQ(sample, 8);
}

TEST(FormatReader, ReversionGoesToTheRightmostOuterGroup) {
  // (I3,2(I2)) reverts to 2(I2): the second line is read by I2,I2 only.
  std::vector<int> v(5, -1);
  TextLineSource source("  1 2 3\n 4 5\n");
  InputList items;
  items.integers(v.data(), v.size());
  ASSERT_EQ(readFormatted(Format::compile("(I3,2(I2))"), source, items), ReadStatus::Ok);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(FormatReader, SlashColonAndTrailingSlash) {
  std::vector<int> v(2, -1);
  {
    TextLineSource source(" 1\n 2\n 3\n");
    InputList items;
    items.integers(v.data(), 2);
    ASSERT_EQ(readFormatted(Format::compile("(I2/I2/)"), source, items), ReadStatus::Ok);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    // The trailing slash took line 3; the source is at its end.
    int x = 0;
    InputList more;
    more.integers(&x);
    EXPECT_EQ(readFormatted(Format::compile("(I2)"), source, more), ReadStatus::EndOfFile);
  }
  {
    // A colon stops before the slash once the items are filled.
    TextLineSource source(" 1 2\n 3\n");
    InputList items;
    items.integers(v.data(), 2);
    ASSERT_EQ(readFormatted(Format::compile("(2I2,:/I2)"), source, items), ReadStatus::Ok);
    int x = 0;
    InputList more;
    more.integers(&x);
    ASSERT_EQ(readFormatted(Format::compile("(I2)"), source, more), ReadStatus::Ok);
    EXPECT_EQ(x, 3);
  }
}

TEST(FormatReader, TextsAndLabelHalves) {
  std::array<char, 16> halves{};
  TextLineSource source("Carex   ab  Poa     \n");
  InputList items;
  items.texts(halves.data(), 4, 4);
  ASSERT_EQ(readFormatted(Format::compile("(20A4)"), source, items), ReadStatus::Ok);
  EXPECT_EQ(std::string(halves.data(), 16), "Carex   ab  Poa ");
  // A6 into a 4-character item keeps the rightmost 4; A2 pads with blanks.
  std::array<char, 8> t{};
  TextLineSource s2("abcdefXY");
  InputList two;
  two.texts(t.data(), 2, 4);
  ASSERT_EQ(readFormatted(Format::compile("(A6,A2)"), s2, two), ReadStatus::Ok);
  EXPECT_EQ(std::string(t.data(), 8), "cdefXY  ");
}

TEST(FormatReader, EndOfFile) {
  std::vector<float> v(3);
  int sample = 0;
  EXPECT_EQ(readReals("(I5,3F5.1)", "", v, &sample), ReadStatus::EndOfFile);
  EXPECT_EQ(readReals("(I5/3F5.1)", "    1", v, &sample), ReadStatus::EndOfFile);
}

// Every column of a line is read, past column 80 too; what lies past the last column the
// format reaches on a line of the group is handed back, line by line, for the user.
TEST(FormatReader, TextPastTheFormatsReachIsHandedBack) {
  struct Case {
    const char* format;
    std::string text;
    std::vector<float> values;
    std::vector<std::pair<std::size_t, std::string>> unread;
  };
  const Case cases[] = {
      {"(115X,F10.2)", std::string(115, ' ') + "1234567.25", {1234567.25f}, {}},
      {"(2F5.0)", "    1    2   ", {1, 2}, {}},
      {"(2F5.0)", "    1    2    3  \t", {1, 2}, {{0, "3"}}},
      {"(2F5.0,10X)", "    1    2       x  9", {1, 2}, {{0, "9"}}},
      {"(F5.0)", "    1 4 5\n    2", {1, 2}, {{0, "4 5"}}},  // reversion: a value on each line
      {"(F5.0/F5.0)", "    1\n    2  12/05", {1, 2}, {{1, "12/05"}}},
      {"(T6,F5.0)", "junk     1", {1}, {}},  // text the format passes over is not past its reach
  };
  for (const Case& c : cases) {
    std::vector<float> values(c.values.size());
    std::vector<UnreadText> unread;
    ASSERT_EQ(readReals(c.format, c.text.c_str(), values, nullptr, &unread), ReadStatus::Ok) << c.format;
    EXPECT_EQ(values, c.values) << c.format;
    std::vector<std::pair<std::size_t, std::string>> got;
    for (const UnreadText& u : unread) got.emplace_back(u.line, u.text);
    EXPECT_EQ(got, c.unread) << c.format;
  }
}

TEST(FormatReader, FormatsThatCannotFillTheItemsFail) {
  const char* formats[] = {"(I5,(3X))", "(3X)", "('x',I2)", "(100000(100000(100000(1X))),I5)", "(A4)"};
  for (const char* f : formats) {
    int v[3] = {};
    TextLineSource source("    1    2    3\n    4\n    5\n");
    InputList items;
    items.integers(v, 3);
    EXPECT_EQ(readFormatted(Format::compile(f), source, items), ReadStatus::Error) << f;
  }
}

}  // namespace
}  // namespace fmtio
