#include "distord/app/PcoaReportDialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "distord/app/HelpContexts.h"
#include "fonts/FixedPitchFont.h"
#include "help/ContextHelpMode.h"

namespace distord {

PcoaReportDialog::PcoaReportDialog(const QString& report, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)) {
  setWindowTitle("Analysis Report");
  platform::ContextHelpMode::setContext(this, kReportDialogContext);
  QFont font = platform::fixedPitchFont();
  font.setPointSize(10);
  text_->setFont(font);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setPlainText(report);
  text_->setMinimumSize(QFontMetrics(font).horizontalAdvance(QString(72, 'x')), 260);

  auto* yes = new QPushButton("Yes", this);
  auto* no = new QPushButton("No", this);
  yes->setAutoDefault(false);
  no->setDefault(true);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);

  auto* question = new QHBoxLayout;
  question->addWidget(new QLabel("Copy this information to Clipboard?", this));
  question->addStretch();
  question->addWidget(yes);
  question->addWidget(no);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(question);
  no->setFocus();
}

QString PcoaReportDialog::shownText() const { return text_->toPlainText(); }

}  // namespace distord
