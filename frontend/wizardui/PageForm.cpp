/*
 * Builds the controls of a wizard page and keeps them in step with the page's model. The factory
 * methods tag a widget with the model's id and, where its state has to be shown again, enter it in
 * a map under that id. User input goes to the model by id, and after a button click refresh()
 * reads the mapped controls back, so the model decides what is on, enabled or listed. Typing and
 * list selection are passed on without a refresh here. A new form shows no model state until
 * refresh() has run.
 */
#include "wizardui/PageForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"

namespace gradwin::wizardui {
namespace {

constexpr const char* kControlId = "wizardControlId";

}  // namespace

void PageForm::tag(QWidget* widget, int id) { widget->setProperty(kControlId, id); }

int PageForm::controlIdAt(QWidget* widget) {
  // The nearest tagged widget on the way up wins, so an untagged label in a tagged group box
  // answers with the box's id.
  for (; widget; widget = widget->parentWidget()) {
    const QVariant id = widget->property(kControlId);
    if (id.isValid()) return id.toInt();
    // Ids outside the form belong to something else, so the climb ends at the form or the window,
    // whose own tag has been looked at just before.
    if (dynamic_cast<PageForm*>(widget) || widget->isWindow()) break;
  }
  return 0;
}

PageForm::PageForm(wizard::WizardPage& model, const QString& title, QWidget* parent)
    : QWidget(parent), model_(model), body_(new QVBoxLayout(this)) {
  auto* heading = new QLabel(title, this);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  body_->addWidget(heading);
}

QAbstractButton* PageForm::radio(int id, const QString& text) {
  auto* b = new QRadioButton(text);
  // The model keeps its groups exclusive; the form only shows what it holds.
  b->setAutoExclusive(false);
  return clickable(id, b, [this, id] { model_.clicked(id); });
}

QAbstractButton* PageForm::check(int id, const QString& text) {
  return clickable(id, new QCheckBox(text), [this, id] { model_.clicked(id); });
}

QLineEdit* PageForm::edit(int id) {
  auto* e = new QLineEdit;
  tag(e, id);
  // textEdited comes from the user's typing alone, so the setText() in refresh() is not sent back
  // to the model.
  connect(e, &QLineEdit::textEdited, this, [this, id](const QString& text) { model_.setText(id, platform::bytesOf(text)); });
  edits_[id] = e;
  return e;
}

QAbstractButton* PageForm::button(int id, const QString& text, std::function<void()> action) {
  auto* b = new QPushButton(text);
  // Enter belongs to the wizard's default button, never to a page's own button.
  b->setAutoDefault(false);
  return clickable(id, b, std::move(action));
}

QAbstractButton* PageForm::clickable(int id, QAbstractButton* b, std::function<void()> action) {
  tag(b, id);
  connect(b, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
    action();
    // Also undoes the toggle Qt has already made if the model did not follow it. setChecked()
    // emits no clicked signal, so this cannot loop.
    refresh();
  });
  buttons_[id] = b;
  return b;
}

QLabel* PageForm::label(int id, const QString& text) {
  auto* l = new QLabel(text);
  tag(l, id);
  return l;
}

QLabel* PageForm::shownText(int id) {
  // What the model shows may come from the project's files: never markup.
  QLabel* l = label(id, QString());
  l->setTextFormat(Qt::PlainText);
  texts_[id] = l;
  return l;
}

QListWidget* PageForm::list(int id, bool single) {
  auto* l = new QListWidget;
  tag(l, id);
  l->setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  // The item numbers and labels line up in columns.
  l->setFont(platform::fixedPitchFont());
  // Names in every script keep their cells and the rows their height.
  l->setItemDelegate(new draw::CellRowDelegate(l));
  connect(l, &QListWidget::itemSelectionChanged, this, [this, l, id] {
    for (int row = 0; row < l->count(); ++row)
      model_.setSelected(id, static_cast<std::size_t>(row), l->item(row)->isSelected());
  });
  lists_[id] = l;
  return l;
}

QGroupBox* PageForm::group(int id, const QString& title) {
  auto* box = new QGroupBox(title);
  if (id != 0) tag(box, id);
  box->setLayout(new QVBoxLayout);
  body_->addWidget(box);
  return box;
}

void PageForm::refresh() {
  for (auto& [id, b] : buttons_) {
    const wizard::Control& c = std::as_const(model_).control(id);
    b->setEnabled(c.enabled);
    if (b->isCheckable()) b->setChecked(c.on);
  }
  for (auto& [id, e] : edits_) {
    const wizard::Control& c = std::as_const(model_).control(id);
    e->setEnabled(c.enabled);
    const QString text = platform::displayText(c.text);
    // Setting equal text again would move the cursor to the end, so it is left alone.
    if (e->text() != text) e->setText(text);
  }
  for (auto& [id, l] : texts_) l->setText(platform::displayText(std::as_const(model_).control(id).text));
  for (auto& [id, l] : lists_) {
    const wizard::Control& c = std::as_const(model_).control(id);
    // Without the blocker, clear() and setSelected() would fire the handler from list(), which
    // writes the flags of a half-filled list into the very items being read here.
    const QSignalBlocker blocker(l);
    l->clear();
    for (const wizard::ListItem& item : c.items) {
      l->addItem(platform::displayRow(item.text));
      l->item(l->count() - 1)->setSelected(item.selected);
    }
    l->setEnabled(c.enabled);
  }
}

}  // namespace gradwin::wizardui
