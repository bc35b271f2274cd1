#include "PageForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gradwin::wizardui {
namespace {

constexpr const char* kControlId = "wizardControlId";

}  // namespace

void PageForm::tag(QWidget* widget, int id) { widget->setProperty(kControlId, id); }

int PageForm::controlIdAt(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant id = widget->property(kControlId);
    if (id.isValid()) return id.toInt();
    if (dynamic_cast<PageForm*>(widget)) break;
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
  tag(b, id);
  connect(b, &QAbstractButton::clicked, this, [this, id] {
    model_.clicked(id);
    refresh();
  });
  buttons_[id] = b;
  return b;
}

QAbstractButton* PageForm::check(int id, const QString& text) {
  auto* b = new QCheckBox(text);
  tag(b, id);
  connect(b, &QAbstractButton::clicked, this, [this, id] {
    model_.clicked(id);
    refresh();
  });
  buttons_[id] = b;
  return b;
}

QLineEdit* PageForm::edit(int id) {
  auto* e = new QLineEdit;
  tag(e, id);
  connect(e, &QLineEdit::textEdited, this, [this, id](const QString& text) { model_.setText(id, text.toStdString()); });
  edits_[id] = e;
  return e;
}

QAbstractButton* PageForm::button(int id, const QString& text, std::function<void()> action) {
  auto* b = new QPushButton(text);
  tag(b, id);
  connect(b, &QAbstractButton::clicked, this, [this, action] {
    action();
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
    const QString text = QString::fromStdString(c.text);
    if (e->text() != text) e->setText(text);
  }
}

}  // namespace gradwin::wizardui
