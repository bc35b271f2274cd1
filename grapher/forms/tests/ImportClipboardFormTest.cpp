#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dialogs/MessageBox.h"
#include "forms/ProjectForms.h"
#include "forms/tests/CcaProjectTest.h"

namespace {

// Closes the message box that is about to open, after noting its text.
void answerNextBox(QString& text) {
  QTimer::singleShot(0, [&text] {
    if (auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
      return;
    }
    ADD_FAILURE() << "no message box was open";
  });
}

QPushButton* importButton(const QDialog& form) {
  for (QPushButton* button : form.findChildren<QPushButton*>())
    if (button->text() == "&Import") return button;
  return nullptr;
}

}  // namespace

using ImportClipboardFormTest = CcaProjectTest;

// Seven rows are the environmental variables in their order; ticked as indices, a number that is
// no environmental variable's refuses the import in a box naming its line, and the dialog stays.
TEST_F(ImportClipboardFormTest, AnIndexOfNoItemIsRefusedAndTheDialogStays) {
  grapher::ImportClipboardDlg model(project);
  ASSERT_TRUE(model.ParseText(2, 8, "Plot\tValue\n1\t5\n2\t6\n3\t7\n4\t8\n5\t9\n6\t10\n99\t11\n"));
  gradplot::ImportClipboardForm form(model);
  auto* index = form.findChild<QCheckBox*>();
  ASSERT_TRUE(index);
  EXPECT_FALSE(index->isChecked());
  EXPECT_TRUE(index->isEnabled());
  EXPECT_TRUE(form.findChildren<QRadioButton*>().at(2)->isChecked());
  QPushButton* import = importButton(form);
  ASSERT_TRUE(import);

  index->click();
  QString text;
  answerNextBox(text);
  import->click();
  EXPECT_EQ(text, "Line 8, column 1 of the data on the Clipboard holds index 99, which numbers no environmental "
                  "variable of this project.");
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(project.GetImportedPairCount(), 0);

  index->click();
  import->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(project.GetImportedPairCount(), 2);
}
