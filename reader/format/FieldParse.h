#pragma once
// Conversion of one input field or free number to its value. Each returns false when the
// text is not a number of its kind; the output is untouched then.
#include <string_view>

namespace fmtio {

// An integer field: blanks anywhere are ignored, all blanks read as 0, a sign may lead.
bool parseIntegerField(std::string_view field, long long& value);

// A real field: blanks anywhere are ignored, all blanks read as 0; without a decimal point
// the last `impliedDecimals` digits are the fraction. An exponent is a letter E or D with
// a signed integer, or a sign directly after the digits.
bool parseRealField(std::string_view field, int impliedDecimals, double& value);

// Whether `c` may stand in a number that parseRealField reads: a digit, the point, a sign or an
// exponent letter (E or D, either case). A character that parts or quotes numbers must not.
bool standsInNumbers(char c);

}  // namespace fmtio
