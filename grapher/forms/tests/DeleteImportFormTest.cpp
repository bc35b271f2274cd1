/*
 * Drives the form that deletes imported variables over two float variables paired with one index
 * variable, checking that only the selected row goes and that the index both share stays.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "forms/DeleteImportForm.h"
#include "project/tests/ImportedData.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"

TEST(DeleteImportForm, ListsImportsAndDeletesTheSelectedOnes) {
  ImportedData imports;
  imports.collection.SetType(0x4010000);
  const int index = imports.collection.AddIndexVariable({1, 2}, "An Index");
  const int a = imports.collection.AddFloatVariable({1, 2}, "a");
  const int b = imports.collection.AddFloatVariable({1, 2}, "b");
  imports.pairs.Add({a, index});
  imports.pairs.Add({b, index});
  RecordingMessages messages;
  grapher::DeleteImportDlg model(imports, messages);
  gradplot::DeleteImportForm form(model);
  ASSERT_EQ(form.List()->count(), 2);
  EXPECT_EQ(form.List()->item(1)->text(), "b");
  // The test has selected no row yet, so this call shows one message and leaves the form
  // unaccepted.
  form.OnDelete();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  form.List()->item(0)->setSelected(true);
  form.OnDelete();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // b still needs the index, so only a loses its kind.
  EXPECT_EQ(imports.collection.GetVariableType(a), grapher::VarBase::kNoKind);
  EXPECT_EQ(imports.collection.GetVariableType(index), grapher::VarBase::kIndex);
}
