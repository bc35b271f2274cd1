/*
 * Shows the report in fixed pitch so that its columns line up, and asks whether to copy it. The
 * text gains direction marks for display, which shownText takes out again; the copying itself is
 * left to the caller, who reads the dialog's result.
 */
#include "distord/app/PcoaReportDialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

#include "dialogs/IsolatedRuns.h"
#include "distord/app/HelpContexts.h"
#include "draw/qt/CellRow.h"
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
  // Wrapping would break the rows of the table, so long lines scroll instead.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Each line left to right, each sample's name set apart from the numbers beside it, and each
  // letter the font lacks drawn in one that holds it, kept to its cells.
  QTextOption option = text_->document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  text_->document()->setDefaultTextOption(option);
  new draw::CellRowHighlighter(text_->document(), font);
  text_->setPlainText(platform::isolatingRightToLeft(report));
  // Wide enough for about 72 characters of the report font.
  text_->setMinimumSize(QFontMetrics(font).horizontalAdvance(QString(72, 'x')), 260);

  auto* yes = new QPushButton("Yes", this);
  auto* no = new QPushButton("No", this);
  // Otherwise Yes would become the default when focused, and Return would copy.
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
  // Without this the focus could start in the text; on No, both Return and Space decline.
  no->setFocus();
}

QString PcoaReportDialog::shownText() const { return platform::withoutIsolates(text_->toPlainText()); }

}  // namespace distord
