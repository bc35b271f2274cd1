#include "AddItemsDialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace gradwin::wizardui {

AddItemsDialog::AddItemsDialog(wizard::AddItems& model, std::function<bool()> confirm, std::function<void(int)> help,
                               QWidget* parent)
    : QDialog(parent), model_(model), weight_(new QLineEdit), list_(new QListWidget) {
  setWindowTitle("Add Items");
  auto* layout = new QVBoxLayout(this);
  auto* weightRow = new QHBoxLayout;
  weightRow->addWidget(new QLabel("Specify weight : "));
  weight_->setMaxLength(24);
  weight_->setText(QString::fromStdString(model_.weightField().text));
  weightRow->addWidget(weight_, 1);
  layout->addLayout(weightRow);
  layout->addWidget(new QLabel("Select objects with this weight:"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (const wizard::ListItem& item : model_.items().items) list_->addItem(QString::fromLatin1(item.text.c_str()));
  layout->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("OK");
  auto* cancel = new QPushButton("Cancel");
  auto* helpButton = new QPushButton("&Help");
  ok->setDefault(true);
  for (QPushButton* b : {ok, cancel, helpButton}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(weight_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.weightField().text = text.toStdString(); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    for (int row = 0; row < list_->count(); ++row)
      model_.items().items[static_cast<std::size_t>(row)].selected = list_->item(row)->isSelected();
  });
  connect(ok, &QPushButton::clicked, this, [this, confirm] {
    if (confirm()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton, &QPushButton::clicked, this, [help] {
    if (help) help(1222);
  });
}

}  // namespace gradwin::wizardui
