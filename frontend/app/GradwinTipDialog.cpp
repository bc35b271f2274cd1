/*
 * Shows one tip at a time and steps to another on request. The constructor builds the widgets and
 * fetches the first tip itself, so merely creating the dialog uses up a tip. The check box choice
 * is not stored here: the caller reads it with showAtStart() while the dialog still exists.
 */
#include "app/GradwinTipDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "text/TextCuts.h"
#include "log/LineEnds.h"

namespace gradwin {

TipDialog::TipDialog(QWidget* parent, TipFile& tips, bool showAtStart, std::function<unsigned()> random)
    : QDialog(parent), tips_(tips), random_(std::move(random)) {
  setWindowTitle(tr("Tip of the Day"));
  auto* heading = new QLabel(tr("Did you know..."));
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  heading->setFont(bold);
  text_ = new QLabel;
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text_->setMinimumSize(360, 110);
  text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text_->setMargin(8);
  showAtStart_ = new QCheckBox(tr("&Show tips at startup"));
  showAtStart_->setChecked(showAtStart);
  auto* close = new QPushButton(tr("&Close"));
  // Enter closes the dialog unless another button has the focus.
  close->setDefault(true);
  auto* next = new QPushButton(tr("&Next Tip"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(next, &QPushButton::clicked, this, &TipDialog::nextTip);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(showAtStart_);
  buttons->addStretch();
  buttons->addWidget(next);
  buttons->addWidget(close);
  // The widgets were made without a parent; this layout gives them the dialog, which then deletes
  // them.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  // Comes after text_ is made, since nextTip() writes into it.
  nextTip();
}

void TipDialog::nextTip() {
  std::string tip = tips_.next(random_);
  // Limits the raw tip to 1023 bytes, before any conversion, without splitting a multi-byte
  // letter.
  tip.resize(platform::wholeLettersWithin(tip, 1023));
  text_->setText(platform::displayText(withoutCarriageReturns(tipDisplayText(tip))).trimmed());
}

bool TipDialog::showAtStart() const { return showAtStart_->isChecked(); }

}  // namespace gradwin
