#include "DefaultLabels.h"

#include <cstdio>

namespace datafile {
namespace {

// The longest patterns fill the 8 characters that fromText() keeps.
Label printed(const char* pattern, int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, number);
  return Label::fromText(buffer);
}

}  // namespace

Label defaultVariableLabel(int number, int nVariables) {
  if (nVariables < 100) return printed("V%2d", number);
  if (nVariables < 1000) return printed("V%3d", number);
  return printed("%4dVAR", number);
}

Label defaultSampleLabel(int number, int highestSample) {
  if (highestSample < 10000) return printed("SAMP%4d", number);
  return printed("SAM%5d", number);
}

Label shortDefaultSampleLabel(int number, int highestSample) {
  if (highestSample < 100) return printed("S%2d", number);
  if (highestSample < 1000) return printed("S%3d", number);
  return printed("%4dSAM", number);
}

}  // namespace datafile
