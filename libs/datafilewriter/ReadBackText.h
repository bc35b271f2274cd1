#pragma once
// The text of a value in a data file: the shortest decimal that reads back as the same value,
// so that a value read as 139.9 is written as 139.9, not as the 139.89999 of its binary
// expansion. A value read from a data file is single precision and is written to read back as
// that float; a value read from text (a copied spreadsheet) is a double and keeps its digits.
#include <string>

namespace datafile {

// The decimals the value needs to read back unchanged (0 for a whole number).
int decimalsToReadBack(float value);
int decimalsToReadBack(double value);

// The value in fixed notation with `decimals` decimals (at least those it needs, padded with
// zeros): "139.90000" for 139.9 and 5 decimals.
std::string readBackText(float value, int decimals);
std::string readBackText(double value, int decimals);

// The double that the float's shortest decimal names: a value typed as 0.9 and stored in single
// precision (0.89999998) reads back as 0.9.
double typedValue(float value);

}  // namespace datafile
