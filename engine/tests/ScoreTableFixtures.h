#pragma once
// Small score tables for the table-writer tests: three samples whose scores give the
// multiplier 100 and meet rounding halves, a tie and a gap in the sample numbers.
#include <string>

#include "output/ScoreTable.h"

namespace engine::fixtures {

inline TableRow row(int number, const char* label, std::array<double, 4> scores, std::array<double, 2> extras = {}) {
  return TableRow{number, datafile::Label::fromText(label), scores, extras};
}

inline ScoreTable sampleTable(int outputCode) {
  ScoreTable t;
  t.style = TableStyle::Samples;
  t.title = "Samp: Sample scores";
  t.summaryLabel = "         EIG";
  t.summary = {0.412, 0.231, 0.1, 0.05};
  t.extraHeading = " WEIGHT     N2";
  t.runTitle = "Valley survey, sites by species";
  t.rows = {row(1, "Moss Hi", {-3.214, 0.005, 1.5, 2.7}, {1.0, 12.0}),
            row(2, "Bog 2", {2.7, -0.005, -1.25, 2.7}, {0.5, 3.4}),
            row(5, "Fen  5", {0.125, 2.0, -2.5, -0.333}, {2.0, 7.6})};
  t.outputCode = outputCode;
  return t;
}

// A constrained unimodal analysis (CCA) without rescaling: no centroid rows.
inline TableContext ccaContext(int solLayout) {
  TableContext c;
  c.analysisNumber = 5;
  c.ity = 1;
  c.canonicalAxes = 4;
  c.scalingCode = -2;
  c.segments = 26;
  c.transformation = {{0.0, 0.0}, {2.0, 0.0}};  // square root
  c.constrained = true;
  c.solLayout = solLayout;
  return c;
}

// Blank-padded to the fixed length of a title field.
inline std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

}  // namespace engine::fixtures
