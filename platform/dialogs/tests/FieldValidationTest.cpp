/*
 * Checks how typed text becomes a number or a refusal, with tables of inputs and the exact result
 * expected for each. Fields with a range come first, then the parser that takes a text only as a
 * whole, then the naming of numbers written another way, and last the length of a text. The field
 * tests start their output at -1, which lies outside the ranges used, so that a refusal can be
 * seen to leave it untouched. Messages are compared word for word: a change of wording must be
 * made here too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "dialogs/FieldValidation.h"

TEST(FieldValidation, IntegerFieldsWithinTheirRange) {
  struct Case {
    const char* text;
    const char* message;  // null: accepted
    // Compared for accepted rows only; the 0 of a refused row is a filler.
    int value;
  };
  // 0 and 25001 are integers just outside the limits and get the range message. 99999999999 does
  // not fit a 32-bit int and is answered like 1x, as no integer at all.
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
  // The notation counts, not the value: 1.000 and 1e3 equal whole numbers and are still named.
  for (const char* text : {"99.9", "1.000", " 2.5 ", "1e3", "-0.5"})
    EXPECT_EQ(platform::notAWholeNumber(text), "Value must be a whole number.") << text;
  // Nothing is said of a whole number, however long, or of text that is no number with a decimal
  // point, such as 1,5. The literals are split because a hex escape takes in every hex digit after
  // it: \x92 directly followed by 3 would be read as one escape.
  for (const char* text :
       {"99", "+7", "-3", "\xE2\x88\x92" "3", "\xC2\xA0" "99\xC2\xA0", "", "abc", "1,5", "99999999999999999999"})
    EXPECT_FALSE(platform::notAWholeNumber(text)) << text;
}

TEST(FieldValidation, RealFieldsWithinTheirRange) {
  struct Case {
    const char* text;
    const char* message;  // null: accepted
    double value;
  };
  // nan is read as a number but lies in no range; as every comparison with it is false, a check
  // for below or above the limits would let it through. 4,5 is quoted back without its blanks,
  // while a second comma or a letter rules out the advice about a decimal point.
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
  // The last member, true here and left out for the threshold, asks for whole numbers. 99,5 then
  // gets the whole number message, since advice to write 99.5 would lead to a second refusal.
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

// A pasted or typed field is a number only as a whole, never the number it begins with; the
// blanks and the minus sign of a spreadsheet's or a typeset table's copy are read as written.
TEST(FieldValidation, WholeNumbersOnly) {
  // 2023-06-20 and 12 cm would give 2023 and 12 to a parser that stops at the first foreign
  // character. Blanks alone give nothing rather than 0, and a minus sign counts only in front.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"0.54", 0.54}, {" +2 ", 2.0}, {"-1e3", -1000.0}, {"0,54", std::nullopt}, {"2023-06-20", std::nullopt},
      {"12 cm", std::nullopt}, {"1.2.3", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
      {"\xE2\x88\x92" "1.5", -1.5}, {"2.25\xC2\xA0", 2.25}, {"\xE2\x80\xAF" "7", 7.0},
      {"\xC2\xA0", std::nullopt}, {"1,000", std::nullopt}, {"12%", std::nullopt}, {"1\xE2\x88\x92", std::nullopt}};
  for (const auto& [text, value] : cases) EXPECT_EQ(platform::wholeNumber(text), value) << text;
}

// A number written otherwise is named for what it looks like; a comma that may group thousands
// is never taken for a decimal comma, nor advised as one ("1.000" would read as 1).
TEST(FieldValidation, NumbersWrittenOtherwiseAreNamed) {
  const std::string thousands = "looks like a number with a thousands separator: remove the separator";
  const std::string both =
      "looks like a number with a thousands separator and a decimal comma: remove the separator and use a decimal point";
  // Three digits after a comma make it a separator: 1,000 is grouped, 1,00 and 1,0000 have a
  // decimal comma. A leading 0 rules grouping out, so 0,500 is a decimal too. 1.234 can be read as
  // it stands and is not named, and 1,000,5 fits neither form.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"1,000", thousands}, {"1,234.5", thousands}, {"-12,345,678", thousands}, {"1'234", thousands},
      {"1.234.567", thousands}, {"\xE2\x88\x92" "1,000", thousands}, {"1.234,5", both}, {"1 234,5", both},
      {"1\xC2\xA0" "234,5", both}, {"1\xE2\x80\xAF" "234", thousands},
      {"0,54", "looks like a number with a decimal comma: use a decimal point: 0.54, not 0,54"},
      {"0,500", "looks like a number with a decimal comma: use a decimal point: 0.500, not 0,500"},
      {"1234,5", "looks like a number with a decimal comma: use a decimal point: 1234.5, not 1234,5"},
      {"12%", "looks like a percentage: give the number without the percent sign"},
      {"1,5 %", "looks like a percentage: give the number without the percent sign"},
      {"1.5", std::nullopt}, {"1.234", std::nullopt}, {"abc", std::nullopt}, {"1,00", "looks like a number with a "
      "decimal comma: use a decimal point: 1.00, not 1,00"}, {"1,0000", "looks like a number with a decimal comma: use "
      "a decimal point: 1.0000, not 1,0000"}, {"1,000,5", std::nullopt}, {"12 cm", std::nullopt}, {"%", std::nullopt}};
  for (const auto& [text, looks] : cases) EXPECT_EQ(platform::numberLookalike(text), looks) << text;
  // The message of a field: a decimal comma's as before, the others quoting the text.
  EXPECT_EQ(platform::numberAdvice(" 4,5 "), "Please use a decimal point: 4.5, not 4,5.");
  EXPECT_EQ(platform::numberAdvice("1,000"), "\"1,000\" " + thousands + ".");
  EXPECT_FALSE(platform::numberAdvice("abc"));
  double value = -1;
  // 1,000 would lie within 0 to 10000 as a thousand or as one, so the refusal comes from how it is
  // written, not from the range.
  EXPECT_EQ(platform::numberField({"Threshold", 0, 10000}, "1,000", value), "Threshold: \"1,000\" " + thousands + ".");
  EXPECT_EQ(platform::realField("1,000", 0, 10000, "0", "10000", value), "\"1,000\" " + thousands + ".");
  EXPECT_EQ(value, -1);
}

TEST(FieldValidation, TextFieldsAreRefusedWhenTooLongNeverCut) {
  // The limit itself is allowed: 255 characters pass, 256 do not.
  EXPECT_FALSE(platform::textField(std::string(255, 'a'), 255));
  EXPECT_EQ(platform::textField(std::string(256, 'a'), 255), "Please enter no more than 255 characters.");
}
