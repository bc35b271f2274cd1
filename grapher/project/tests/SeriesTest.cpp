/*
 * Exercises item series from their text and archive forms up to the dialogs that edit them. The
 * dialogs reach the user through a scripted environment and recorded messages, so each test sets
 * the answers first and then checks the collection and the last message shown. Series hold item
 * numbers counted from 1, while rows in the dialogs count from 0.
 */
#include <gtest/gtest.h>

#include "project/archive/Archive.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/SeriesCollection.h"
#include "project/series/AddSeriesItemsDlg.h"
#include "project/series/SeriesCollectionsDlg.h"
#include "project/series/SeriesDlg.h"
#include "project/series/SeriesEnvironment.h"
#include "project/tests/RecordingLog.h"
#include "project/tests/RecordingMessages.h"

using namespace grapher;

namespace {

// Answers the dialogs' requests from its fields. Both clipboard methods share one string, so
// whatever a dialog copies can be pasted back, and a test can plant unreadable text there. Setting
// ok to false plays a user who cancels.
struct ScriptedEnvironment : SeriesEnvironment {
  bool EditSeries(CSeriesCollection& collection) override {
    edited = collection.GetName();
    // Plays a user who adds one series while the editor is open.
    if (addSeries) collection.AddSeries({"added", {1, 2}});
    return ok;
  }
  bool AddSeriesItems(AddSeriesItemsDlg& dialog) override { return dialog.OnAdd(rowsToAdd); }
  bool ChooseClassification(int& index) override {
    index = 0;
    return ok;
  }
  bool PromptText(std::string& text, const std::string&, const std::string&) override {
    text = newText;
    return ok;
  }
  bool GetClipboardText(std::string& text) override {
    text = clipboard;
    return true;
  }
  bool PutClipboardText(const std::string& text) override {
    clipboard = text;
    return true;
  }
  void SetModified() override { modified = true; }
  bool ok = true;
  bool addSeries = false;
  std::vector<int> rowsToAdd;
  std::string newText = "Transect";
  std::string clipboard;
  std::string edited;
  bool modified = false;
};

CSeriesCollection Collection(std::initializer_list<Series> series) {
  CSeriesCollection c;
  for (const Series& s : series) c.AddSeries(s);
  return c;
}

// Items and labels correspond by position: item 3 is labelled R3.
const std::vector<int> kItems{1, 2, 3, 4, 5, 6};
const std::vector<std::string> kLabels{"R1", "R2", "R3", "R4", "R5", "R6"};

}  // namespace

TEST(Series, TextFormRoundTripsAndFaults) {
  RecordingLog log;
  CSeriesCollection c = Collection({{"", {3, 1}}, {"B", {2}}});
  std::string text;
  ASSERT_TRUE(c.ExportText(kItems, text, log));
  // The lines are the item type, the collection name and the number of series, then for each
  // series its name, its number of items and the items. The unnamed first series is written as
  // "Series 1".
  EXPECT_EQ(text, "1\r\nSeries Collection\r\n2\r\nSeries 1\r\n2\r\n3\r\n1\r\nB\r\n1\r\n2\r\n");
  CSeriesCollection back;
  ASSERT_TRUE(back.ImportText(kItems, text, log));
  std::string again;
  back.ExportText(kItems, again, log);
  EXPECT_EQ(again, text);

  EXPECT_FALSE(CSeriesCollection().ExportText(kItems, text, log));
  EXPECT_EQ(log.lines.back(), "4:Cannot export empty series collection");
  // Each text breaks one rule: too few lines, two series announced but one given, item type 0, and
  // item 9, which is not in kItems.
  const struct {
    std::string text;
    const char* message;
  } faults[] = {
      {"1\r\nab\r\n1", "4:Cannot import series collection: too short text\r\n"},
      {"1\r\nname\r\n2\r\nS\r\n1\r\n3\r\n", "4:Error importing series collection: incorrect format\r\n"},
      {"0\r\nname\r\n1\r\nS\r\n1\r\n3\r\n", "4:Error importing series collection: incorrect item type\r\n"},
      {"1\r\nname\r\n1\r\nS\r\n1\r\n9\r\n", "4:Series \"S\" contains unknown index 9\r\n"},
  };
  for (const auto& f : faults) {
    log.lines.clear();
    CSeriesCollection target;
    EXPECT_FALSE(target.ImportText(kItems, f.text, log)) << f.text;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], f.message);
  }
}

TEST(Series, FromClassificationPositionsAndStoredForm) {
  CClassInfo classes;
  classes.SetItemCount(6);
  classes.SetClassCountField(3);
  classes.ClassNames() = {"five", "one", "none"};
  classes.Classes() = {0, 0, 1, 0, 0, 0};
  classes.SetName("c");
  // Class 0 holds items 1, 2, 4, 5 and 6, class 1 holds item 3 alone and class 2 is empty. Only
  // the first becomes a series, as the count of 1 shows.
  CSeriesCollection c(classes, kItems, 1);
  EXPECT_EQ(c.GetName(), "Series from \"c\"");
  ASSERT_EQ(c.GetCount(), 1);
  EXPECT_EQ(c.GetSeries(0).items, (std::vector<int>{1, 2, 4, 5, 6}));
  std::vector<int> positions;
  // Positions refer to the list passed in: items 2, 4 and 6 are found at 0, 1 and 2. Items 1 and 5
  // of the series are missing from it, hence the false result.
  EXPECT_FALSE(c.GetSeriesPositions(0, {2, 4, 6}, false, positions));
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
  // With true, the list holds the items counted from 0, so 0, 1, 3, 4, 5 stand for 1, 2, 4, 5, 6
  // and the whole series is found.
  EXPECT_TRUE(c.GetSeriesPositions(0, {0, 1, 3, 4, 5}, true, positions));

  Archive out;
  c.Serialize(out);
  CSeriesCollection loaded;
  Archive in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetSeries(0).items, c.GetSeries(0).items);
  EXPECT_EQ(loaded.GetName(), c.GetName());
}

TEST(Series, EditorAddsRenamesReordersAndDeletes) {
  CSeriesCollection c = Collection({{"Series 2", {1, 2, 3}}, {"Series 3", {4}}});
  c.SetName("Valley");
  ScriptedEnvironment environment;
  RecordingMessages messages;
  SeriesDlg editor(c, kItems, kLabels, environment, messages);
  EXPECT_EQ(editor.GetTitle(), "Series Collection: \"Valley\"");
  EXPECT_EQ(editor.GetShownLabels(), (std::vector<std::string>{"R1", "R2", "R3"}));
  editor.SetShownItems({3, 1, 2});  // dragged
  // The dragged order is checked after another series is selected, the point by which the editor
  // must have written it to the collection.
  editor.SelectSeries(1);
  EXPECT_EQ(c.GetSeries(0).items, (std::vector<int>{3, 1, 2}));
  // "Series 3" is taken, so the new series becomes "Series 4"; the free "Series 1" is not used. It
  // is selected at once, so the next calls act on it.
  editor.OnAddSeries();
  EXPECT_EQ(c.GetSeries(2).name, "Series 4");
  EXPECT_EQ(editor.GetSelected(), 2);
  // The new series is empty, so all six items are available and rows 0 and 2 are items 1 and 3.
  environment.rowsToAdd = {0, 2};
  ASSERT_TRUE(editor.OnAddItems());
  EXPECT_EQ(editor.GetShownItems(), (std::vector<int>{1, 3}));
  EXPECT_FALSE(editor.OnDeleteItem(-1));
  EXPECT_EQ(messages.shown.back().text, "You must first select the item to be deleted!");
  // The first argument tells whether the key was pressed in the list of series or in that of
  // items. Here row 0 of the items goes, leaving item 3.
  editor.OnDeleteKey(false, 0);
  EXPECT_EQ(c.GetSeries(2).items, std::vector<int>{3});
  ASSERT_TRUE(editor.OnRenameSeries());
  EXPECT_EQ(c.GetSeries(2).name, "Transect");
  editor.OnDeleteKey(true, -1);
  EXPECT_EQ(messages.shown.back().text, "Remove series \"Transect\"?");
  EXPECT_EQ(c.GetCount(), 2);

  std::vector<int> items{2};
  // Item 2 is already in the series, so five of the six items are on offer.
  AddSeriesItemsDlg add(items, kItems, kLabels, messages);
  EXPECT_EQ(add.GetAvailableLabels().size(), 5u);
  // Adding nothing asks for confirmation, and a "no" makes OnAdd fail.
  messages.answer = false;
  EXPECT_FALSE(add.OnAdd({}));
  EXPECT_EQ(messages.shown.back().text, "No items will be added because\r\nnone were selected - continue?");
}

TEST(Series, ManagerCreatesCopiesPastesAndDeletes) {
  SeriesCollectionsDlg::Collections collections;
  int current = -1;
  CClassInfo classes;
  classes.SetItemCount(6);
  classes.SetClassCountField(2);
  classes.ClassNames() = {"a", "b"};
  classes.Classes() = {0, 0, 1, 1, 1, 0};
  ScriptedEnvironment environment;
  RecordingMessages messages;
  RecordingLog log;
  SeriesCollectionsDlg manager(collections, current, 1, kItems, {&classes}, environment, messages, log);
  EXPECT_EQ(manager.GetTitle(), " Series Collections for Samples");
  environment.addSeries = true;
  ASSERT_TRUE(manager.OnCreate());
  EXPECT_EQ(environment.edited, "Transect");
  ASSERT_TRUE(manager.OnFromClass());
  EXPECT_EQ(collections.size(), 2u);
  // Two classes of three items each give two series; the third is the one the scripted editor
  // adds, since addSeries is still on.
  EXPECT_EQ(collections[1]->GetCount(), 3);
  manager.SetUsed(true);
  EXPECT_EQ(current, 1);

  ASSERT_TRUE(manager.OnCopy());
  EXPECT_EQ(messages.shown.back().text, "The series collection was exported onto Clipboard!");
  ASSERT_TRUE(manager.OnPaste());
  EXPECT_EQ(collections.size(), 3u);
  std::string first, second;
  collections[1]->ExportText(kItems, first, log);
  // Comparing the exported texts checks names, order and items of the pasted collection in one
  // step.
  collections[2]->ExportText(kItems, second, log);
  EXPECT_EQ(first, second);
  environment.clipboard = "short";
  EXPECT_FALSE(manager.OnPaste());
  EXPECT_EQ(messages.shown.back().text, "There is no valid series collection on Clipboard!");

  manager.Select(0);
  ASSERT_TRUE(manager.OnDelete());
  EXPECT_EQ(current, 0);  // the used collection moved down
  EXPECT_TRUE(environment.modified);
}
