#include "PcoaOutputFile.h"

#include <algorithm>
#include <cstdio>

#include "Printed.h"
#include "SafeFileWriter.h"

namespace distord {
namespace {

constexpr int kScoresPerLine = 6;
constexpr int kUsualWidth = 12;
constexpr int kLabelsPerLine = 10;

// Scores fill 12 columns; a score that needs more widens every field, so the columns stay
// aligned and at least one blank parts the fields.
int fieldWidth(const std::vector<double>& scores) {
  int width = kUsualWidth;
  for (const double score : scores) width = std::max(width, static_cast<int>(formatting::printed("%.5f", score).size()) + 1);
  return width;
}

std::string formatLine(int axes, int width) {
  if (axes <= kScoresPerLine) return formatting::printed("(I5,1X,6F%i.5)", width);
  return formatting::printed("(I5,1X,6F%i.5,%i(/6X,(6F%i.5)))", width, (axes - 1) / kScoresPerLine, width);
}

// One record: the sample number, then the values six to a line.
void appendRecord(std::string& text, int number, int width, int axes, auto valueOf) {
  text += formatting::printed("%5i ", number);
  for (int a = 0; a < axes; ++a) {
    if (a > 0 && a % kScoresPerLine == 0) text += "\n      ";
    text += formatting::printed("%*.5f", width, valueOf(a));
  }
}

void appendLabels(std::string& text, const std::vector<std::string>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i % kLabelsPerLine == 0) text += '\n';
    text += formatting::printed("%-8.8s", labels[i].c_str());
  }
}

}  // namespace

std::string pcoaOutputText(const OutputHeading& heading, const PrincipalCoordinates& coordinates,
                           const std::vector<std::string>& sampleNames) {
  const int axes = coordinates.axes;
  const int width = fieldWidth(coordinates.scores);
  std::string text = formatting::printed("PCoA from file %.35s, %s distances\n", heading.inputPath.c_str(),
                             heading.distanceName.c_str());
  text += formatLine(axes, width) + "\n";
  text += formatting::printed("%i\n", axes);
  for (std::size_t i = 0; i < sampleNames.size(); ++i) {
    appendRecord(text, static_cast<int>(i) + 1, width, axes,
                 [&](int a) { return coordinates.score(static_cast<int>(i), a); });
    text += '\n';
  }
  appendRecord(text, 0, width, axes, [](int) { return 0.0; });
  std::vector<std::string> axisLabels;
  for (int a = 1; a <= axes; ++a) axisLabels.push_back("Ax" + std::to_string(a));
  appendLabels(text, axisLabels);
  appendLabels(text, sampleNames);
  text += '\n';
  return text;
}

platform::Outcome writePcoaOutput(const std::string& path, const std::string& text) {
  return platform::writeWholeFile(path, text);
}

}  // namespace distord
