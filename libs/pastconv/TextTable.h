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

Result parseTextTable(std::string_view text, const TableLayout& layout, LabelledTable& table);

}  // namespace pastconv
