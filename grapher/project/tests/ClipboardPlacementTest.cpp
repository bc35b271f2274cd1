#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "project/commands/ImportClipboardDlg.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassificationItems.h"
#include "project/summaries/IndicesHeader.h"
#include "project/summaries/VarSummaries.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/variables/VarFloat.h"

using namespace grapher;

namespace {

// The example's CCA: 30 samples, 32 species and 7 environmental variables, no supplementary ones.
struct Example {
  Example() { EXPECT_TRUE(project.CreateFromConFile((testfiles::CopyOfExampleRun() / "run.con").string())); }
  ScriptedProjectShell shell;
  ProjectDoc project{shell};
};

constexpr int kTypes[] = {0, 1, 2};
const char* const kNouns[] = {"species", "sample", "environmental variable"};

// The generated tables give each item a value of its own, so a value on another item shows.
float SourceValue(int itemType, int item) { return static_cast<float>(item * 10 + itemType) + 0.25f; }

std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

struct TypeItemList {
  std::vector<int> numbers;
  std::vector<std::string> labels;
};

TypeItemList ItemsOf(const ProjectDoc& project, int itemType) {
  TypeItemList items;
  EXPECT_TRUE(ClassificationItems(project, itemType, items.numbers, items.labels));
  return items;
}

// A table of the source values of the items at the positions, under the first column's fields.
std::string Table(const std::string& header, const std::vector<std::string>& firstFields, const std::vector<int>& items,
                  int itemType) {
  std::string text = header + "\tValue\r\n";
  for (std::size_t r = 0; r < items.size(); ++r)
    text += firstFields[r] + "\t" + Text(SourceValue(itemType, items[r])) + "\r\n";
  return text;
}

// Imports the table; its values are judged by the item each lands on.
void ExpectPlacedOnTheirItems(ProjectDoc& project, ImportClipboardDlg& dialog, int itemType, std::size_t rows) {
  ASSERT_TRUE(dialog.OnImport()) << dialog.GetRefusal();
  const CVarCollection& imported = project.GetImportedCollection();
  const auto& pairs = project.GetImportedPairs();
  ASSERT_GT(pairs.GetCount(), 0);
  const auto [valuesId, indexId] = pairs.GetAt(pairs.GetCount() - 1);
  EXPECT_EQ((valuesId >> 16) & 0xFF, itemType);
  std::vector<int> index;
  std::vector<float> values;
  ASSERT_TRUE(imported.GetIndexValues(indexId, index));
  ASSERT_TRUE(imported.GetFloatValues(valuesId, values));
  ASSERT_EQ(index.size(), rows);
  ASSERT_EQ(values.size(), rows);
  for (std::size_t r = 0; r < rows; ++r) EXPECT_EQ(values[r], SourceValue(itemType, index[r])) << "item " << index[r];
}

bool Parse(ImportClipboardDlg& dialog, const std::string& table) {
  int fields = 0, lines = 0;
  const std::vector<std::string> textLines = ClipboardLines(table);
  fields = CountTabFields(textLines.at(0));
  lines = static_cast<int>(textLines.size());
  return dialog.ParseText(fields, lines, table);
}

}  // namespace

// Generated tables of every item type, whose rows are some of its items in a shuffled order:
// named as R and spreadsheets write names, numbered under the header of the program's own copy
// or under a plain one, and in the project's order with no first column. Each value lands on
// the item it belongs to in its source, and the type proposed is the one the rows fit.
TEST(ClipboardPlacement, EveryValueLandsOnTheItemItsRowNamesOrNumbers) {
  std::mt19937 random(150);
  for (int itemType : kTypes) {
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE("type " + std::to_string(itemType) + ", round " + std::to_string(round));
      Example example;
      const TypeItemList all = ItemsOf(example.project, itemType);
      std::vector<std::size_t> positions(all.numbers.size());
      for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
      std::shuffle(positions.begin(), positions.end(), random);
      positions.resize(std::uniform_int_distribution<std::size_t>(1, positions.size())(random));
      std::vector<int> items;
      std::vector<std::string> names, numbers;
      for (std::size_t p : positions) {
        items.push_back(all.numbers[p]);
        // R quotes its row names; a spreadsheet may pad a cell.
        names.push_back(round % 3 == 0 ? "\"" + all.labels[p] + "\"" : round % 3 == 1 ? " " + all.labels[p] : all.labels[p]);
        numbers.push_back(std::to_string(all.numbers[p]));
      }

      ImportClipboardDlg byName(example.project);
      ASSERT_TRUE(Parse(byName, Table(round % 2 ? "" : "Name", names, items, itemType))) << byName.GetRefusal();
      EXPECT_TRUE(byName.IsNameColumn());
      EXPECT_FALSE(byName.IsIndexColumn());
      EXPECT_EQ(byName.GetItemType(), itemType);
      ExpectPlacedOnTheirItems(example.project, byName, itemType, items.size());

      // The program's own copy of the values carries their item type.
      CVarFloat source("Value", 0);
      std::vector<float> sourceValues;
      for (int item : items) sourceValues.push_back(SourceValue(itemType, item));
      source.SetValues(sourceValues);
      FloatVSummary summary;
      summary.SetInfo(&source, "Value", nullptr, &items);
      summary.itemType = itemType;
      ImportClipboardDlg copied(example.project);
      ASSERT_TRUE(Parse(copied, summary.CopyText())) << copied.GetRefusal();
      EXPECT_TRUE(copied.IsIndexColumn());
      EXPECT_EQ(copied.GetItemType(), itemType);
      ExpectPlacedOnTheirItems(example.project, copied, itemType, items.size());

      // Under a plain header the numbers are proposed as the indices of the first type that has
      // them all, samples before species; chosen as this type's, they land on its items.
      ImportClipboardDlg plain(example.project);
      ASSERT_TRUE(Parse(plain, Table("Indices", numbers, items, itemType))) << plain.GetRefusal();
      EXPECT_TRUE(plain.IsIndexColumn());
      int proposed = -1;
      for (int type : {1, 0, 2}) {
        const std::vector<int> of = ItemsOf(example.project, type).numbers;
        if (proposed < 0 && std::all_of(items.begin(), items.end(), [&](int item) {
              return std::find(of.begin(), of.end(), item) != of.end();
            }))
          proposed = type;
      }
      EXPECT_EQ(plain.GetItemType(), proposed);
      plain.SetItemType(itemType);
      ExpectPlacedOnTheirItems(example.project, plain, itemType, items.size());

      // All the type's rows in its order need no first column.
      std::string ordered = "Value\r\n";
      for (int item : all.numbers) ordered += Text(SourceValue(itemType, item)) + "\r\n";
      ImportClipboardDlg byOrder(example.project);
      ASSERT_TRUE(Parse(byOrder, ordered)) << byOrder.GetRefusal();
      EXPECT_FALSE(byOrder.IsNameColumn());
      EXPECT_EQ(byOrder.GetItemType(), itemType);
      ExpectPlacedOnTheirItems(example.project, byOrder, itemType, all.numbers.size());
    }
  }
}

// A row that places on no item of the type refuses the table by its line: a name that is no
// item's label, an index beyond the type's items, a missing index, and one row more than the type
// has items with no first column to place them.
TEST(ClipboardPlacement, ARowOfNoItemIsRefusedByItsLine) {
  std::mt19937 random(1500);
  Example example;
  for (int itemType : kTypes) {
    const TypeItemList all = ItemsOf(example.project, itemType);
    const int count = static_cast<int>(all.numbers.size());
    const std::string noun = kNouns[itemType];
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE("type " + std::to_string(itemType) + ", round " + std::to_string(round));
      std::vector<int> items = all.numbers;
      std::shuffle(items.begin(), items.end(), random);
      const int row = std::uniform_int_distribution<int>(1, count - 1)(random);
      const std::string line = "Line " + std::to_string(row + 2) + ", column 1 of the data on the Clipboard ";
      std::vector<std::string> names, numbers;
      for (int item : items) {
        names.push_back(all.labels[std::find(all.numbers.begin(), all.numbers.end(), item) - all.numbers.begin()]);
        numbers.push_back(std::to_string(item));
      }

      names[row] = "Nowhere";
      ImportClipboardDlg unknown(example.project);
      EXPECT_FALSE(Parse(unknown, Table("", names, items, itemType)));
      EXPECT_EQ(unknown.GetRefusal(), line + "holds \"Nowhere\", which is the label of no " + noun + " of this project.");

      const int beyond = count + 1 + std::uniform_int_distribution<int>(0, 40)(random);
      for (const std::string& copiedOrTicked : {IndicesHeader(itemType), std::string("Indices")}) {
        std::vector<std::string> wrong = numbers;
        wrong[row] = std::to_string(beyond);
        const std::string table = Table(copiedOrTicked, wrong, items, itemType);
        ImportClipboardDlg dialog(example.project);
        const std::string refusal = line + "holds index " + wrong[row] + ", which numbers no " + noun + " of this project.";
        if (copiedOrTicked != "Indices") {
          EXPECT_FALSE(Parse(dialog, table));
          EXPECT_EQ(dialog.GetRefusal(), refusal);
          continue;
        }
        // Ticked by the user as this type's indices: refused when imported.
        Parse(dialog, table);
        ASSERT_TRUE(dialog.IsIndexCheckEnabled());
        dialog.SetIndexColumn(true);
        dialog.SetItemType(itemType);
        EXPECT_FALSE(dialog.OnImport());
        EXPECT_EQ(dialog.GetRefusal(), refusal);
      }

      std::vector<std::string> missing = numbers;
      missing[row] = round % 2 ? "NA" : "";
      ImportClipboardDlg withoutIndex(example.project);
      EXPECT_FALSE(Parse(withoutIndex, Table(IndicesHeader(itemType), missing, items, itemType)));
      EXPECT_EQ(withoutIndex.GetRefusal(), line + "holds no index (it is empty or NA): each row is placed on the " +
                                               noun + " its index numbers.");
    }

    // One row more than the type has, in no order a first column gives.
    std::string longer = "Value\r\n";
    for (int r = 0; r <= count; ++r) longer += "1\r\n";
    ImportClipboardDlg tooMany(example.project);
    EXPECT_FALSE(Parse(tooMany, longer));
    EXPECT_EQ(tooMany.GetRefusal(),
              "The " + std::to_string(count + 1) +
                  " rows of the data on the Clipboard fit no items of this project (30 samples, 32 species, 7 "
                  "environmental variables): their first column neither names nor numbers the items of one type, "
                  "and they are as many as no item type's items.");
  }
  // The copy of a type the project lacks.
  ImportClipboardDlg absentType(example.project);
  EXPECT_FALSE(Parse(absentType, IndicesHeader(3) + "\tValue\r\n1\t2\r\n"));
  EXPECT_EQ(absentType.GetRefusal(), "The first column of the data on the Clipboard holds supplementary variable "
                                     "indices, and this project has no supplementary variables.");
}

// A value is taken as it is stored, as a float: one beyond its range is refused by its place,
// never stored as infinity or 0.
TEST(ClipboardPlacement, AValueBeyondAFloatIsRefusedByItsPlace) {
  Example example;
  const struct {
    const char* value;
    bool taken;
  } cases[] = {{"1e39", false}, {"-1e39", false}, {"1e-50", false}, {"-1e-39", false},
               {"3e38", true},  {"-2e-38", true}, {"0", true},      {"1e-5", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ImportClipboardDlg dialog(example.project);
    const std::string table = std::string("Plot\tA\tB\r\n1\t1\t2\r\n2\t3\t") + c.value + "\r\n";
    EXPECT_EQ(Parse(dialog, table), c.taken);
    if (c.taken) continue;
    EXPECT_EQ(dialog.GetRefusal(), std::string("Line 3, column 3 of the data on the Clipboard holds \"") + c.value +
                                       "\", which is beyond what a variable stores: a value is 0 or of a size from "
                                       "1.2e-38 to 3.4e+38.");
  }
}
