#pragma once
// The item each row of a pasted table belongs to, read from its first column: a name matched to
// the labels of the project's items of one type, or an index matched to their numbers. A row is
// placed only by what it holds; the first row that places on no item, or on an item another row
// took, refuses the table by its line.
#include <string>
#include <vector>

namespace grapher {

// "Line <row + 2>, column 1 of the data on the Clipboard".
std::string FirstColumnOf(int row);

// A cell that holds no value: empty, or NA as R and spreadsheets write a missing value.
bool IsMissingField(const std::string& field);

// "species", "sample", "environmental variable" or "supplementary variable"; plural on request.
std::string ItemTypeNoun(int itemType, bool plural = false);

// The project's items of one type: their numbers and, in the same order, their labels.
struct TypeItems {
  int itemType = -1;
  std::vector<int> numbers;
  std::vector<std::string> labels;
};

struct RowPlacement {
  std::vector<int> items;  // each placed row's item number, in the rows' order
  int refusedRow = -1;     // the first row not placed, -1 when all are
  std::string refusal;     // why, naming that row's line on the Clipboard and what it holds
};

// Each first-column field (row r is the Clipboard's line r + 2) is a label of one item; a name
// in double quotes, as R writes row names, is matched without them.
RowPlacement PlaceByNames(const std::vector<std::string>& firstFields, const TypeItems& items);
// Each first-column field is the number of one item, a whole number from 1.
RowPlacement PlaceByIndices(const std::vector<std::string>& firstFields, const TypeItems& items);

}  // namespace grapher
