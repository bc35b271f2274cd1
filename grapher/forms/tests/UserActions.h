#pragma once
// What a user does to a form, for the form tests: shows it, clicks a row of a list or an item
// of a tree, types over a field's text, presses a button of its OK and Cancel.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace formtest {

// Shown and active, so that clicks, keys and the focus reach it; false when it never got so.
inline bool showActive(QDialog& form) {
  form.show();
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}

inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers keys = {}) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(item).center());
}

// Opens the item's folder first, as the user would to reach it.
inline void clickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
  if (item->parent()) item->parent()->setExpanded(true);
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// Replaces the field's text key by key, so that the form sees each edit.
inline void typeOver(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

constexpr auto kOk = QDialogButtonBox::Ok;
constexpr auto kCancel = QDialogButtonBox::Cancel;

inline QPushButton* button(const QDialog& form, QDialogButtonBox::StandardButton which) {
  return form.findChild<QDialogButtonBox*>()->button(which);
}

}  // namespace formtest
