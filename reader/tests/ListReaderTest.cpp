#include "format/ListReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fmtio {
namespace {

TEST(ListReader, SeparatorsRepeatsAndLines) {
  struct Case {
    const char* text;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"1 2 3", {1, 2, 3}},
      {"1,2,3", {1, 2, 3}},
      {"1 , 2 ,3", {1, 2, 3}},
      {"1 2\n3", {1, 2, 3}},
      {"1 2\n,3", {1, 2, 3}},       // a line end and a comma are one separator
      {"3*2.5", {2.5, 2.5, 2.5}},
      {"1,,3", {1, -1, 3}},         // an empty value leaves the item
      {"2*,7", {-1, -1, 7}},
      {"1 / 9 9", {1, -1, -1}},     // slash ends the read
      {"1.5e1 -2 4D-1", {15, -2, 0.4f}},
  };
  for (const Case& c : cases) {
    std::vector<float> v(3, -1.0f);
    TextLineSource source(c.text);
    InputList items;
    items.reals(v.data(), v.size());
    ASSERT_EQ(readList(source, items), ReadStatus::Ok) << c.text;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v[i], c.expected[i]) << c.text << " item " << i;
  }
}

// What the last line holds past the read is handed back: values after the last item up to a
// "/" (a note may follow it), and the text behind a "/" that ended the read before its items.
TEST(ListReader, WhatTheLineHoldsPastTheReadIsHandedBack) {
  struct Case {
    const char* text;
    std::size_t valuesPast;
    std::string afterSlash;
  };
  const Case cases[] = {
      {"1 2 3", 0, ""},       {"1 2 3 4 2*5", 3, ""}, {"1 2 3 4 / 4", 1, ""}, {"1 12/05 3", 0, "05 3"},
      {"3 1 / 5 1 5 5", 0, "5 1 5 5"}, {"1 2 /  ", 0, ""}, {"1\n2 3 4", 1, ""},
  };
  for (const Case& c : cases) {
    std::vector<float> v(3);
    TextLineSource source(c.text);
    InputList items;
    items.reals(v.data(), v.size());
    ListRest rest;
    ASSERT_EQ(readList(source, items, &rest), ReadStatus::Ok) << c.text;
    EXPECT_EQ(rest.valuesPast, c.valuesPast) << c.text;
    EXPECT_EQ(rest.afterSlash, c.afterSlash) << c.text;
  }
}

TEST(ListReader, EachReadBeginsOnANewLine) {
  TextLineSource source("3 2 extra\n1 2 3\n4,5\n6\n");
  int counts[2] = {};
  InputList header;
  header.integers(counts, 2);
  ASSERT_EQ(readList(source, header), ReadStatus::Ok);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[1], 2);
  std::vector<float> row(3);
  InputList items;
  items.reals(row.data(), 3);
  ASSERT_EQ(readList(source, items), ReadStatus::Ok);
  EXPECT_EQ(row, (std::vector<float>{1, 2, 3}));
  ASSERT_EQ(readList(source, items), ReadStatus::Ok);
  EXPECT_EQ(row, (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(readList(source, items), ReadStatus::EndOfFile);
}

TEST(ListReader, BadValues) {
  const char* bad[] = {"1.5", "x", "0*3", "99999999999*1", "2*abc"};
  for (const char* text : bad) {
    int v[2] = {};
    TextLineSource source(text);
    InputList items;
    items.integers(v, 2);
    EXPECT_EQ(readList(source, items), ReadStatus::Error) << text;
  }
}

}  // namespace
}  // namespace fmtio
