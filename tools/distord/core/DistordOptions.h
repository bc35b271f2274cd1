#pragma once
// What the main dialog hands to a calculation.
#include <string>

namespace distord {

enum class Transformation { None = 0, Log = 1, SquareRoot = 2 };

struct DistordOptions {
  std::string inputPath;
  bool matrixInput = false;  // the input is a TAB-separated distance matrix
  Transformation transformation = Transformation::None;
  int minOccurrences = 1;  // species in fewer samples are left out of the distances
  int distanceType = 2;    // Bray-Curtis
  bool lingoesCorrection = false;
  std::string outputPath;
};

}  // namespace distord
