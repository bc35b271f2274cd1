#pragma once
// A TAB-separated text table with its labels in the first row and column, as the user copied
// it from a spreadsheet, turned into a labelled table of values.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "locale/NumberMarks.h"

namespace pastconv {

enum class Result {
  Converted = 0,
  CannotReadText = 1,
  NoTable = 2,
  NotANumber = 3,
  EmptyCell = 4,
  TooLarge = 5,
  CannotWrite = 6,
  ValueTooWide = 7,
  BlankRow = 8,
  ControlInLabel = 9,
  Stopped = 10,
};

// Told the share (0..1) of a stage of the conversion done; it throws to stop the conversion.
using StageDone = std::function<void(double done)>;

struct TableLayout {
  int skipLines = 0;
  bool generateVariableLabels = false;
  bool generateSampleLabels = false;
  bool emptyCellsAreZero = true;
  bool samplesInColumns = false;
  // How the desktop writes numbers: where its point groups digits, a column whose points may
  // all group digits is refused rather than read one way.
  platform::NumberMarks desktop;
};

// A cell whose number the data file cannot keep as copied, and the value written for it.
struct ChangedValue {
  std::size_t row = 0;  // as copied, from 1
  std::size_t column = 0;
  std::string copied;
  std::string written;
};

// What the conversion changed in the table as copied, for the user to be told.
struct TableNotes {
  std::vector<std::pair<std::string, std::string>> renamed;  // (label as copied, label given)
  std::vector<std::pair<std::string, std::string>> cut;  // (label as copied, its first 8 bytes), not numbered
  std::vector<std::size_t> shortRows;  // rows as copied (from 1) whose missing cells became 0
  std::vector<std::pair<std::size_t, std::size_t>> emptyCells;  // (row, column) as copied of empty cells taken as 0
  std::size_t labelRow = 0;            // the row of labels as copied; 0 when there is none
  std::vector<std::size_t> longRows;   // rows with cells past the row of labels
  std::vector<std::string> addedLabels;  // the labels made up for those cells' columns
  std::vector<ChangedValue> changedValues;
};

struct LabelledTable {
  int samples = 0;
  int variables = 0;
  std::vector<double> values;  // variable k of sample i at i * variables + k, as copied
  std::vector<std::string> variableNames;
  std::vector<std::string> sampleNames;
  TableNotes notes;
};

// The cell at which a reading stopped: its row and column in the text as copied (from 1).
struct StoppingCell {
  std::size_t row = 0;
  std::size_t column = 0;
  std::string text;
  std::string readings;  // for a number whose point may group digits, what it could be
};

// `stop`, when given, receives the cell of a NotANumber or EmptyCell result; `done`, when
// given, is told the share of the table's rows read.
Result parseTextTable(std::string_view text, const TableLayout& layout, LabelledTable& table,
                      StoppingCell* stop = nullptr, const StageDone& done = {});

}  // namespace pastconv
