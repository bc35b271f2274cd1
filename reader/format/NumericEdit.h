#pragma once
// Editing of single numeric fields as formatted output edits them. Every real is rounded
// to nearest on its exact binary value, halves away from zero; a value that does not fit
// its field gives a field of asterisks.
#include <string>

namespace fmtio {

std::string editInteger(long long value, int width, int minDigits = -1);          // Iw, Iw.m
std::string editFixed(double value, int width, int decimals);                     // Fw.d
// Fw.d for a value that fits, else the whole value with its d decimals in as many columns as
// it needs: for files whose fields are separated, where asterisks would lose the number.
std::string editFixedWhole(double value, int width, int decimals);
std::string editExponent(double value, int width, int decimals, int expDigits = -1,
                         char letter = 'E');                                      // Ew.d, Ew.dEe, Dw.d
std::string editGeneral(double value, int width, int decimals, int expDigits = -1);  // Gw.d, Gw.dEe

}  // namespace fmtio
