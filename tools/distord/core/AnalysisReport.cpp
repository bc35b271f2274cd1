/*
 * Turns the options, counts and eigenvalues of a finished calculation into one text, from the
 * input's name down to the output's. It computes nothing and opens no file, so the figures are
 * only as consistent as the caller makes them. Lines on species, distance and transformation
 * appear for data input alone.
 */
#include "distord/core/AnalysisReport.h"

#include <cmath>
#include <cstdio>

#include "distord/core/DistanceMeasure.h"
#include "datafilewriter/Printed.h"

namespace distord {
namespace {

// Each value takes a blank and at least 11 characters, so a full line is 60 wide.
constexpr int kEigenvaluesPerLine = 5;

}  // namespace

std::string analysisReport(const DistordOptions& options, const ReportFacts& facts,
                           const PrincipalCoordinates& coordinates) {
  std::string text = "Principal Coordinates Analysis on ";
  text += options.matrixInput ? "matrix with distances:\r\n" : "Gradix(TM) data file:\r\n";
  text += options.inputPath;
  text += formatting::printed("\r\nThere are %i samples", facts.samples);
  if (options.matrixInput) {
    text += "\r\n";
  } else {
    text += formatting::printed(" and %i species\r\n", facts.species);
    text += "Analysis is based on matrix of " + distanceName(options.distanceType) + " distances\r\n";
    if (options.transformation == Transformation::Log) text += "Original data were first transformed: x' = log(x+1)\r\n";
    if (options.transformation == Transformation::SquareRoot) text += "Original data were first transformed: x' = sqrt(x)\r\n";
    if (options.minOccurrences > 1)
      text += formatting::printed("Species with less than %i occurrences were ignored\r\n", options.minOccurrences);
  }
  text += std::string(37, '*') + "\r\n";
  if (options.lingoesCorrection) text += "PCoA corrected for negative eigenvalues (Lingoes correction)\r\n";
  text += "Eigenvalues are listed, downwards from the largest \r\npositive, on the following lines:";
  for (std::size_t i = 0; i < coordinates.eigenvalues.size(); ++i) {
    // Breaks before values 0, 5, 10 and so on, which also ends the heading line; ten values fill
    // two lines.
    if (i % kEigenvaluesPerLine == 0) text += "\r\n";
    // Six significant digits in any units; the rounding noise shows as 0.
    const double value = coordinates.eigenvalues[i];
    // The absolute value is compared, so real negative eigenvalues stay visible: with a noise of
    // 0.001, -0.02114 is printed and -0.0005 becomes 0.
    text += formatting::printed(" %11.6g", std::fabs(value) > coordinates.noise ? value : 0.0);
  }
  text += formatting::printed("\r\nFirst %i are considered positive and sample\r\ncoordinates on these axes are stored in:\r\n",
                  coordinates.axes);
  text += options.outputPath;
  // The text ends without a line break, as calculate appends its notes on names each with a
  // leading one.
  return text;
}

}  // namespace distord
