#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "dialogs/FieldValidation.h"

TEST(FieldValidation, IntegerFieldsWithinTheirRange) {
  struct Case {
    const char* text;
    const char* message;  // null: accepted
    int value;
  };
  const Case cases[] = {{"1", nullptr, 1},    {" 25000 ", nullptr, 25000}, {"+7", nullptr, 7},
                        {"0", "Please enter an integer between 1 and 25000.", 0},
                        {"25001", "Please enter an integer between 1 and 25000.", 0},
                        {"", "Please enter an integer.", 0}, {"1x", "Please enter an integer.", 0},
                        {"99999999999", "Please enter an integer.", 0}};
  for (const Case& c : cases) {
    int value = -1;
    const auto message = platform::integerField(c.text, 1, 25000, value);
    if (c.message) {
      EXPECT_EQ(message, c.message) << c.text;
      EXPECT_EQ(value, -1);
    } else {
      EXPECT_FALSE(message) << c.text;
      EXPECT_EQ(value, c.value);
    }
  }
}

// A number with a decimal point in a field of whole numbers says so, rather than naming a range
// the number may lie within.
TEST(FieldValidation, AFractionInAWholeNumberFieldIsNamedSo) {
  for (const char* text : {"99.9", "1.000", " 2.5 ", "1e3", "-0.5"})
    EXPECT_EQ(platform::notAWholeNumber(text), "Value must be a whole number.") << text;
  for (const char* text : {"99", "+7", "-3", "", "abc", "1,5", "99999999999999999999"})
    EXPECT_FALSE(platform::notAWholeNumber(text)) << text;
}

TEST(FieldValidation, RealFieldsWithinTheirRange) {
  struct Case {
    const char* text;
    const char* message;  // null: accepted
    double value;
  };
  const Case cases[] = {{"0.01", nullptr, 0.01}, {" 10 ", nullptr, 10}, {"+2.5e0", nullptr, 2.5},
                        {"0.009", "Please enter a number between 0.01 and 10.", 0},
                        {"nan", "Please enter a number between 0.01 and 10.", 0},
                        {"", "Please enter a number.", 0},
                        {" 4,5 ", "Please use a decimal point: 4.5, not 4,5.", 0},
                        {"1,5,2", "Please enter a number.", 0}, {"a,5", "Please enter a number.", 0}};
  for (const Case& c : cases) {
    double value = -1;
    const auto message = platform::realField(c.text, 0.01, 10, "0.01", "10", value);
    if (c.message) {
      EXPECT_EQ(message, c.message) << c.text;
      EXPECT_EQ(value, -1);
    } else {
      EXPECT_FALSE(message) << c.text;
      EXPECT_DOUBLE_EQ(value, c.value);
    }
  }
}

TEST(FieldValidation, NamedNumberFieldsAskForAPointOrAWholeNumber) {
  const platform::NumberField permutations{"Permutations", 2, 9999, true};
  const platform::NumberField threshold{"Threshold", 0, 100};
  double value = -1;
  EXPECT_EQ(platform::numberField(threshold, "4,5", value), "Threshold: please use a decimal point: 4.5, not 4,5.");
  for (const char* typed : {"99.9", "1,000", "99,5"})
    EXPECT_EQ(platform::numberField(permutations, typed, value),
              "Permutations: please enter a whole number between 2 and 9999.")
        << typed;
  EXPECT_EQ(value, -1);
  EXPECT_FALSE(platform::numberField(permutations, "499", value));
  EXPECT_EQ(value, 499);
}

// A pasted or typed field is a number only as a whole, never the number it begins with.
TEST(FieldValidation, WholeNumbersOnly) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"0.54", 0.54}, {" +2 ", 2.0}, {"-1e3", -1000.0}, {"0,54", std::nullopt}, {"2023-06-20", std::nullopt},
      {"12 cm", std::nullopt}, {"1.2.3", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt}};
  for (const auto& [text, value] : cases) EXPECT_EQ(platform::wholeNumber(text), value) << text;
}

TEST(FieldValidation, TextFieldsAreRefusedWhenTooLongNeverCut) {
  EXPECT_FALSE(platform::textField(std::string(255, 'a'), 255));
  EXPECT_EQ(platform::textField(std::string(256, 'a'), 255), "Please enter no more than 255 characters.");
}
