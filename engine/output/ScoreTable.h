#pragma once
// A score table as the analysis hands it to the table writer, and what the writer needs
// to know about the analysis for the header lines of each section.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "Label.h"

namespace engine {

// How rows are labelled and whether they carry the two extra columns.
enum class TableStyle {
  Species = 0,     // label halves apart; extra columns
  Samples = 1,     // 8-character label; extra columns
  SplitLabel = 2,  // label halves apart; no extra columns
  Variables = 3,   // 8-character label; no extra columns
};

struct TableRow {
  int number = 0;
  datafile::Label label;
  std::array<double, 4> scores{};
  std::array<double, 2> extras{};  // read for the Species and Samples styles only
};

struct ScoreTable {
  TableStyle style = TableStyle::Samples;
  std::string title;         // 80 characters: a 4-character tag and a colon, then the text
  std::string summaryLabel;  // 12 characters, as they are to appear
  std::array<double, 4> summary{};
  int summaryCount = 4;  // the summary values computed, the first ones; the others are left blank
  std::string extraHeading;  // 14 characters
  std::vector<TableRow> rows;
  std::array<double, 4> centroid{};
  std::string runTitle;  // 80 characters: the title line of the species data
  int outputCode = 0;    // 0 none, 1 print file, 2 SOL file, 3 both; 4-6 the same and the screen
};

// The analysis behind a table, for the header lines of its sections.
struct TableContext {
  int analysisNumber = 0;
  int ity = 0;
  int canonicalAxes = 0;
  int covariables = 0;
  int scalingCode = 0;
  std::array<int, 2> sampleCentring{};   // centring and standardisation by samples
  std::array<int, 2> speciesCentring{};  // centring and standardisation by species
  int detrending = 0;                    // 0 none, 1 by segments, 2-4 by a polynomial of that order
  int downweighting = 0;
  int rescalingCycles = 0;
  int segments = 0;
  double threshold = 0.0;
  int sampleRanking = 0;
  int speciesRanking = 0;
  std::vector<std::array<double, 2>> transformation;  // couplets of old and new value
  bool constrained = false;                           // the analysis has environmental variables

  int solLayout = 1;  // 1 tabbed, 0 compact
  char fieldSeparator = '\t';
  char labelQuote = ' ';
  char tableEnd = ' ';
};

// Where a table goes; a null destination is not written.
struct TableDestinations {
  std::ostream* screen = nullptr;
  std::ostream* print = nullptr;
  std::ostream* sol = nullptr;
};

inline bool hasExtraColumns(TableStyle style) { return style == TableStyle::Species || style == TableStyle::Samples; }
inline bool splitsLabel(TableStyle style) { return style == TableStyle::Species || style == TableStyle::SplitLabel; }

// Who reads a table's labels: readers of the SOL file take them by byte column; people read the
// screen and the print file in a fixed-pitch font, where each letter takes its cells (Label::shown).
enum class LabelColumns { Bytes, Cells };

// A row's label as a compact or print-file row lays it out: halves apart (9 columns) or whole (8).
inline std::string rowLabel(TableStyle style, const datafile::Label& label, LabelColumns columns) {
  if (splitsLabel(style)) return columns == LabelColumns::Bytes ? label.halvesApart() : label.shownHalvesApart();
  return columns == LabelColumns::Bytes ? std::string(label.text()) : label.shown();
}

// Centroid rows belong to the sample, species and centroid sections of constrained
// analyses that are linear without centring by species or rescaled.
inline bool writesCentroid(const ScoreTable& table, const TableContext& context) {
  const std::string tag = table.title.substr(0, 2);
  return context.constrained && (context.ity == -100 || context.rescalingCycles > 0) &&
         (tag == "Sa" || tag == "Sp" || tag == "Ce");
}

}  // namespace engine
