// Numbers whose point may group digits, read under desktops of several languages: a reader never
// takes one reading of such a number in silence, and its advice names every reading.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"
#include "testing/DesktopLocale.h"
#include "testing/PropertyCases.h"

namespace {

// Desktops whose point groups digits, and some whose point does not.
const char* const kPointGrouping[] = {"de_DE", "tr_TR", "az_AZ"};
const char* const kOtherDesktops[] = {"en_US", "fr_FR", "de_CH"};

std::string readings(const std::string& decimal, const std::string& grouped, const std::string& written) {
  return "could be " + decimal + " (a decimal point) or " + grouped +
         " (a point grouping digits, as this desktop writes numbers): write " + written + " or " + grouped;
}

TEST(PointGrouping, ANumberThatMayGroupDigitsNamesBothReadings) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"1.234", readings("1.234", "1234", "1.2340")},
      {"12.500", readings("12.5", "12500", "12.5")},
      {" -850.000 ", readings("-850", "-850000", "-850")},
      {"\xE2\x88\x92" "1.050", readings("-1.05", "-1050", "-1.05")},
      {"+999.999", readings("999.999", "999999", "999.9990")},
      {"850", std::nullopt}, {"0.500", std::nullopt}, {"1234.567", std::nullopt}, {"1.5", std::nullopt},
      {"1.2345", std::nullopt}, {"1.234e2", std::nullopt}, {"1.234.567", std::nullopt}, {"1,234", std::nullopt},
      {"abc", std::nullopt}};
  for (const char* language : kPointGrouping) {
    const platformtest::DesktopLocale desktop(language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    for (const auto& [text, doubt] : cases) EXPECT_EQ(platform::pointGroupingDoubt(text), doubt) << language << " " << text;
  }
  for (const char* language : kOtherDesktops) {
    const platformtest::DesktopLocale desktop(language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    for (const auto& [text, doubt] : cases) EXPECT_FALSE(platform::pointGroupingDoubt(text)) << language << " " << text;
  }
  // Without the desktop's marks, the C form's.
  EXPECT_FALSE(platform::pointGroupingDoubt("1.234"));
}

// A column is judged whole: a number in it that only a decimal point explains ("0.5") or that a
// grouping column would have grouped ("1234") tells; otherwise its first doubtful cell is named.
TEST(PointGrouping, AColumnReadsOneWayOrIsRefusedAtItsFirstDoubtfulCell) {
  struct Case {
    std::vector<std::vector<const char*>> columns;
    std::optional<std::pair<std::size_t, std::size_t>> doubt;  // (row, column)
  };
  const Case cases[] = {
      {{{"850", "1.234", "12.500"}}, std::pair<std::size_t, std::size_t>{1, 0}},
      {{{"1.234", "0.5"}}, std::nullopt},
      {{{"1.500", "1234"}}, std::nullopt},
      {{{"NA", "", "2.000"}}, std::pair<std::size_t, std::size_t>{2, 0}},
      {{{"1.5", "2.250"}, {"x", "1.000"}, {"3.000", "4"}}, std::pair<std::size_t, std::size_t>{0, 2}},
      {{{"850", "12"}}, std::nullopt},
  };
  const platformtest::DesktopLocale desktop("de_DE");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  for (const Case& c : cases) {
    platform::PointGroupingColumns judged;
    platform::PointGroupingColumns cForm{platform::NumberMarks{}};
    for (std::size_t column = 0; column < c.columns.size(); ++column)
      for (std::size_t row = 0; row < c.columns[column].size(); ++row) {
        judged.note(column, row, c.columns[column][row]);
        cForm.note(column, row, c.columns[column][row]);
      }
    const auto doubt = judged.doubt();
    ASSERT_EQ(doubt.has_value(), c.doubt.has_value()) << c.columns[0][0];
    EXPECT_FALSE(cForm.doubt());
    if (!doubt) continue;
    EXPECT_EQ(std::pair(doubt->row, doubt->column), *c.doubt);
    EXPECT_EQ(doubt->text, c.columns[doubt->column][doubt->row]);
    EXPECT_EQ(doubt->readings, platform::pointGroupingDoubt(doubt->text));
  }
}

// Generated columns as a spreadsheet shows them under a desktop that groups with a point: whole
// counts formatted with grouped thousands are refused whenever one of them was grouped, and
// values with a decimal point of other than three decimals are never refused.
TEST(PointGrouping, GeneratedColumnsAreNeverReadOneWayInSilence) {
  const platformtest::DesktopLocale desktop("tr_TR");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  std::mt19937 random(150);
  for (std::size_t c = 0; c < propertytest::propertyCases(300); ++c) {
    const std::size_t rows = 1 + random() % 12;
    platform::PointGroupingColumns counts, decimals;
    bool grouped = false;
    for (std::size_t row = 0; row < rows; ++row) {
      const unsigned count = random() % 3 == 0 ? random() % 1000 : random() % 1000000;
      const std::string digits = std::to_string(count);
      const std::string shown = count < 1000 ? digits : digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
      grouped = grouped || count >= 1000;
      counts.note(0, row, shown);
      const std::size_t places[] = {1, 2, 4, 5};
      const std::string decimal = std::to_string(random() % 100000) + "." +
                                  std::string(places[random() % 4], static_cast<char>('0' + random() % 10));
      decimals.note(0, row, decimal);
    }
    EXPECT_EQ(counts.doubt().has_value(), grouped) << c;
    EXPECT_FALSE(decimals.doubt()) << c;
  }
}

// The mirror: where the desktop's decimal mark is a comma, "1,500" may be 1.5 as much as 1500.
TEST(PointGrouping, ACommaBeforeThreeDigitsUnderADecimalCommaDesktopNamesBothReadings) {
  const std::string thousands = "looks like a number with a thousands separator: remove the separator";
  const std::string both =
      "could be 1.5 (a decimal comma, as this desktop writes numbers) or 1500 (a comma grouping digits): write 1.5 or "
      "1500";
  struct Case {
    const char* language;
    const char* text;
    std::string looks;
  };
  const Case cases[] = {
      {"de_DE", "1,500", both},
      {"tr_TR", "-12,000", "could be -12 (a decimal comma, as this desktop writes numbers) or -12000 (a comma grouping "
                           "digits): write -12 or -12000"},
      {"fr_FR", "1,500", both},
      {"de_DE", "1,500,000", thousands},
      {"en_US", "1,500", thousands},
      {"de_CH", "1,500", thousands},
  };
  for (const Case& c : cases) {
    const platformtest::DesktopLocale desktop(c.language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    EXPECT_EQ(platform::numberLookalike(c.text), c.looks) << c.language << " " << c.text;
    EXPECT_EQ(platform::numberAdvice(c.text), "\"" + std::string(c.text) + "\" " + c.looks + ".") << c.language;
    double value = -1;
    EXPECT_EQ(platform::numberField({"Threshold", -1e6, 1e6}, c.text, value), "Threshold: \"" + std::string(c.text) + "\" " + c.looks + ".");
    EXPECT_EQ(value, -1);
  }
}

}  // namespace
