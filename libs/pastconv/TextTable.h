#pragma once
// A TAB-separated text table with its labels in the first row and column, as the user copied
// it from a spreadsheet, turned into a labelled table of values.
#include <string>
#include <string_view>
#include <vector>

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
};

struct TableLayout {
  int skipLines = 0;
  bool generateVariableLabels = false;
  bool generateSampleLabels = false;
  bool emptyCellsAreZero = true;
  bool samplesInColumns = false;
};

struct LabelledTable {
  int samples = 0;
  int variables = 0;
  std::vector<float> values;  // variable k of sample i at i * variables + k
  std::vector<std::string> variableNames;
  std::vector<std::string> sampleNames;
};

// The cell at which a reading stopped: its row and column in the text as copied (from 1).
struct StoppingCell {
  std::size_t row = 0;
  std::size_t column = 0;
  std::string text;
};

// `stop`, when given, receives the cell of a NotANumber or EmptyCell result.
Result parseTextTable(std::string_view text, const TableLayout& layout, LabelledTable& table,
                      StoppingCell* stop = nullptr);

}  // namespace pastconv
