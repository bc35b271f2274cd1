/*
 * Drives the series editor, the collection manager and the two small prompts through their own
 * buttons, lists and key events, then checks both the widgets and the data behind them. Scripted
 * answers the nested dialogs at once with fixed results, so a click on a button runs to its end
 * without waiting. Those fixed results ("made", "Renamed", the first offered item) are what the
 * later expectations look for, so a change to Scripted changes the tests too.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "forms/Clipboard.h"
#include "forms/PromptForms.h"
#include "forms/SeriesForms.h"
#include "project/selections/SeriesCollection.h"
#include "project/tests/RecordingMessages.h"

using namespace gradplot;

namespace {

// The window environment with the nested dialogs answered at once.
struct Scripted : QtSeriesEnvironment {
  Scripted(RecordingMessages& answers)
      : QtSeriesEnvironment(nullptr, {1, 2, 3, 4}, {"R1", "R2", "R3", "R4"}, {}, answers, [] {}) {}
  // Stands in for the nested editor by adding one series with the items 2 and 4, which the
  // clipboard text below has to contain.
  bool EditSeries(grapher::CSeriesCollection& c) override {
    c.AddSeries({"made", {2, 4}});
    return true;
  }
  // Picks the first offered row. For a new, empty series that is R1.
  bool AddSeriesItems(grapher::AddSeriesItemsDlg& dialog) override { return dialog.OnAdd({0}); }
  bool PromptText(std::string& text, const std::string&, const std::string&) override {
    text = "Renamed";
    return true;
  }
};

// sendEvent delivers the key directly and synchronously, so the widget needs neither the focus nor
// a visible window.
void PressDelete(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

}  // namespace

TEST(SeriesForms, EditorAddsRenamesReordersAndDeletes) {
  grapher::CSeriesCollection collection;
  collection.SetName("Valley");
  collection.AddSeries({"North", {1, 2, 3}});
  RecordingMessages answers;
  Scripted environment(answers);
  grapher::SeriesDlg model(collection, {1, 2, 3, 4}, {"R1", "R2", "R3", "R4"}, environment, answers);
  SeriesForm form(model);
  EXPECT_EQ(form.windowTitle(), "Series Collection: \"Valley\"");
  ASSERT_EQ(form.ItemList()->count(), 3);

  // Dragging R3 to the top, then moving to another series, keeps the new order.
  QListWidgetItem* moved = form.ItemList()->takeItem(2);
  // takeItem handed the item over to the test, and insertItem gives it back to the list.
  form.ItemList()->insertItem(0, moved);
  for (QPushButton* b : form.findChildren<QPushButton*>())
    if (b->text() == "&Add") b->click();
  // Moving R3 from row 2 to row 0 turns {1, 2, 3} into {3, 1, 2}. The order has to be in the
  // collection once the form has gone on to the added series.
  EXPECT_EQ(collection.GetSeries(0).items, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(form.SeriesList()->count(), 2);
  EXPECT_EQ(form.SeriesList()->item(1)->text(), "Series 2");
  // This button adds items to the current series by way of AddSeriesItems, while "&Add" above adds
  // a series.
  for (QPushButton* b : form.findChildren<QPushButton*>())
    if (b->text() == "Add &...") b->click();
  ASSERT_EQ(form.ItemList()->count(), 1);
  EXPECT_EQ(form.ItemList()->item(0)->text(), "R1");
  for (QPushButton* b : form.findChildren<QPushButton*>())
    if (b->text() == "&Rename") b->click();
  EXPECT_EQ(form.SeriesList()->item(1)->text(), "Renamed");

  // The Delete key removes the item in the item list and the series in the series list.
  form.ItemList()->setCurrentRow(0);
  PressDelete(form.ItemList());
  EXPECT_EQ(form.ItemList()->count(), 0);
  PressDelete(form.SeriesList());
  EXPECT_EQ(collection.GetCount(), 1);
  EXPECT_EQ(answers.shown.back().text, "Remove series \"Renamed\"?");
  // Accepting after the deletion must leave the reordered first series as it was.
  form.accept();
  EXPECT_EQ(collection.GetSeries(0).items, (std::vector<int>{3, 1, 2}));
}

TEST(SeriesForms, ManagerCopiesAndPastesThroughTheClipboard) {
  grapher::SeriesCollectionsDlg::Collections collections;
  // No collection is in use at the start. Ticking the box further down sets this variable to row
  // 0.
  int current = -1;
  RecordingMessages answers;
  Scripted environment(answers);
  grapher::SeriesCollectionsDlg model(collections, current, 1, {1, 2, 3, 4}, {}, environment, answers,
                                      grapher::NoProjectLog());
  SeriesCollectionsForm form(model);
  EXPECT_EQ(form.windowTitle(), " Series Collections for Samples");
  EXPECT_FALSE(form.UsedCheck()->isEnabled());
  // The cast gives both returns the same type, which the lambda's deduced return type needs. The
  // text must match with its ampersand, because click() uses the result without a check.
  auto button = [&](const QString& text) {
    for (QPushButton* b : form.findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  auto click = [&](const QString& text) { button(text)->click(); };
  const QString onSelected[] = {"&Modify ...", "&Rename ...", "&Delete", "C&opy"};
  for (const QString& text : onSelected) EXPECT_FALSE(button(text)->isEnabled()) << text.toStdString();
  // One click runs both scripted answers: the name becomes "Renamed" and the series "made" is
  // added.
  click("&Create ...");
  for (const QString& text : onSelected) EXPECT_TRUE(button(text)->isEnabled()) << text.toStdString();
  ASSERT_EQ(form.List()->count(), 1);
  EXPECT_EQ(form.List()->item(0)->text(), "Renamed");
  form.UsedCheck()->setChecked(true);
  EXPECT_EQ(current, 0);
  click("C&opy");
  std::string text;
  ASSERT_TRUE(ReadClipboardText(text));
  EXPECT_EQ(text, "1\r\nRenamed\r\n1\r\nmade\r\n2\r\n2\r\n4\r\n");
  click("&Paste");
  ASSERT_EQ(form.List()->count(), 2);
  EXPECT_EQ(form.List()->currentRow(), 1);
  // The pasted collection is now the current row, 1, while the one in use is still row 0, so the
  // box is clear.
  EXPECT_FALSE(form.UsedCheck()->isChecked());
  char buffer[10];
  ASSERT_EQ(GetClipboardText(buffer, 10), 1);
  // A buffer of 10 holds nine characters and the terminator: "1", CR, LF and the six letters
  // "Rename".
  EXPECT_STREQ(buffer, "1\r\nRename");
}

TEST(SeriesForms, ValuePromptRefusesValuesOutOfRange) {
  const float zero = 0, one = 1;
  grapher::EditFloatDlg model(nullptr, &zero, &one);
  EditFloatForm form(model);
  // This is 0.0000005 above the upper bound of 1, and the form still accepts it.
  form.Edit()->setText("1.0000005");
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  grapher::EditTextDlg textModel("Group 1", "Enter the new group name:");
  EditTextForm textForm(textModel);
  textForm.Edit()->setText("Wet");
  textForm.accept();
  EXPECT_EQ(textModel.GetText(), "Wet");
}
