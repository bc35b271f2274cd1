/*
 * Puts the zoom choice on screen as eight radio buttons and a text box, with choice_ holding the
 * state behind both. A click goes to chooseButton and then fills the box; an edit goes to
 * typePercent and then clears the buttons. On OK accept takes the factor from choice_ and writes
 * it through factor_ to the caller's variable, which must therefore outlive the dialog; Cancel
 * leaves it alone.
 */
#include "app/ZoomDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/MessageBox.h"

namespace gradplot {

ZoomDialog::ZoomDialog(double& factor, int pageWidthPercent, int wholePagePercent, bool showTips, QWidget* parent)
    : QDialog(parent), factor_(factor), choice_(factor, pageWidthPercent, wholePagePercent) {
  setWindowTitle(QStringLiteral("Zoom Level"));
  struct Button {
    const char* text;
    const char* tip;
  };
  static const Button kButtons[] = {{"&300 %", "Three times magnified"},
                                    {"15&0 %", "One and half times magnified"},
                                    {"&100 %", "Sets normal page size"},
                                    {"&75 %", "75% zoom"},
                                    {"&50 %", "Half the normal size"},
                                    {"&25 %", "Quarter of the normal page size"},
                                    {"&Whole page", "Fits whole page into window"},
                                    {"&Page width", "Fit page horizontally into the window"}};
  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  buttons_ = new QButtonGroup(this);
  for (int i = 0; i < 8; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(kButtons[i].text), group);
    if (showTips) radio->setToolTip(QString::fromLatin1(kButtons[i].tip));
    // The id is the button number ZoomChoice uses, so the rows of kButtons must keep its order.
    buttons_->addButton(radio, i);
    // Six rows to a column: 0 to 5 fill the left one, 6 and 7 go to rows 0 and 1 of the right,
    // above the label in row 3 and the box in row 4.
    grid->addWidget(radio, i % 6, i / 6);
  }
  percent_ = new QLineEdit(QString::fromStdString(choice_.percentText()), this);
  if (showTips) percent_->setToolTip(QStringLiteral("Specify zoom value numerically"));
  auto* label = new QLabel(QStringLiteral("&Scaling [%]:"), this);
  label->setBuddy(percent_);
  grid->addWidget(label, 3, 1);
  grid->addWidget(percent_, 4, 1);
  if (choice_.button() >= 0) buttons_->button(choice_.button())->setChecked(true);

  connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
    if (guard_) return;
    guard_ = true;
    choice_.chooseButton(id);
    percent_->setText(QString::fromStdString(choice_.percentText()));
    guard_ = false;
  });
  // textEdited comes from the user's editing, not from setText, so filling the box after a click
  // does not end up here.
  connect(percent_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (guard_) return;
    guard_ = true;
    choice_.typePercent(text.toStdString());
    // A typed value is no preset: no button stays checked.
    buttons_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off just
    // for this loop.
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
    buttons_->setExclusive(true);
    guard_ = false;
  });

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  if (showTips) {
    box->button(QDialogButtonBox::Ok)->setToolTip(QStringLiteral("Click to apply the selected zoom"));
    box->button(QDialogButtonBox::Cancel)->setToolTip(QStringLiteral("Cancel the zoom change"));
  }
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(box);
  // guard_ starts out true, so both handlers do nothing until the dialog is fully built.
  guard_ = false;
}

void ZoomDialog::accept() {
  const auto chosen = choice_.factor();
  if (!chosen) {
    // factor is empty only when problem has a message, so there is one to dereference.
    platform::MessageBox(this, windowTitle(), QString::fromStdString(*choice_.problem()),
                         platform::MessageIcon::Warning, platform::MessageBox::Buttons::Ok)
        .answer();
    percent_->setFocus();
    return;
  }
  factor_ = *chosen;
  QDialog::accept();
}

}  // namespace gradplot
