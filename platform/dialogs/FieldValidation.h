#pragma once
// The checks a dialog makes when it takes its fields' values, with the messages the user sees.
#include <optional>
#include <string>

#include "locale/NumberMarks.h"

namespace platform {

// The whole text as a number in the C locale, as every pasted or typed number is read: blanks
// around it (also the no-break spaces a spreadsheet copies), a leading '+' and a leading minus
// sign U+2212 (of text copied from a typeset table) are allowed; nothing for a text that holds
// anything else, however it begins ("0,54", "2023-06-20", "12 cm", "1,000"): a field is never
// read as the number it starts with, nor a digit-group separator as a decimal point.
std::optional<double> wholeNumber(const std::string& text);
// The same reading of a whole number: nothing for a fraction, an exponent or too many digits.
std::optional<long> wholeInteger(const std::string& text);
// The text wholeNumber reads: without the blanks around it, a leading minus sign U+2212 as '-'.
std::string wholeNumberText(const std::string& text);

// For a text that is no number but looks like a number written otherwise, what it looks like and
// what to do, to follow the quoted text: "looks like a number with a thousands separator: remove
// the separator" ("1,000", "1,234.5", "1.234,5", "1 234,5"), "looks like a number with a decimal
// comma: use a decimal point: 4.5, not 4,5" ("4,5", "0,500"), "looks like a percentage: ...";
// nothing for any other text. A comma that may group thousands is never taken for a decimal one;
// where the desktop's decimal mark is a comma, one comma before three digits may be either, and
// both readings are named: "could be 1.5 (a decimal comma, as this desktop writes numbers) or
// 1500 (a comma grouping digits): write 1.5 or 1500".
std::optional<std::string> numberLookalike(const std::string& text, const NumberMarks& desktop = desktopNumberMarks());

// An integer field within low..high; blanks around the number are allowed.
std::optional<std::string> integerField(const std::string& text, int low, int high, int& value);

// A real-number field within low..high; the limits appear in the message as given.
std::optional<std::string> realField(const std::string& text, double low, double high, const std::string& lowText,
                                     const std::string& highText, double& value);

// A number field as the user sees it: the name it has on screen and the values it takes.
struct NumberField {
  std::string name;
  double low;
  double high;
  bool whole = false;  // integers only
  double slack = 0;    // how far past a limit a typed value may lie (rounding of a shown limit)
};

// The whole text (blanks around it allowed) as a number within the field's range; otherwise the
// message that names the field and its range, with value unchanged.
std::optional<std::string> numberField(const NumberField& field, const std::string& text, double& value);

// For a field of whole numbers given a number that is written otherwise ("99.9", "1.000",
// "1e3"): the message that a whole number is wanted; nothing for any other text, which the
// field's own check judges.
std::optional<std::string> notAWholeNumber(const std::string& text);

// The message for a field that holds a number written otherwise (numberLookalike): for a decimal
// comma ("4,5" typed under a comma-decimal locale) "Please use a decimal point: 4.5, not 4,5.",
// for the others the quoted text and what it looks like ("\"1,000\" looks like a number with a
// thousands separator: remove the separator."); nothing otherwise.
std::optional<std::string> numberAdvice(const std::string& text);

// A text field of at most maxLength characters.
std::optional<std::string> textField(const std::string& text, int maxLength);

}  // namespace platform
