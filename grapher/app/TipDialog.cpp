/*
 * Shows the current tip of a TipBook with buttons to step on or close. Next Tip moves the book
 * forward and redraws the label, so the book's position changes straight away. The start-up choice
 * is handed to the book only when the dialog is accepted.
 */
#include "app/TipDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"

namespace gradplot {

TipDialog::TipDialog(TipBook& book, bool showTips, QWidget* parent) : QDialog(parent), book_(book) {
  setWindowTitle(QStringLiteral("Tip of the Day"));
  auto* frame = new QFrame(this);
  // Without this the frame would not paint its own background, and the white set in the palette
  // would not show. Black text is set along with it to stay readable under a dark theme.
  frame->setAutoFillBackground(true);
  QPalette white = frame->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(white);
  frame->setFrameShape(QFrame::StyledPanel);
  if (showTips) frame->setToolTip(QStringLiteral("Inconsequent trivia which software author thought to amuse you a bit"));

  auto* picture = new QLabel(frame);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
  auto* heading = new QLabel(QStringLiteral("Did you know..."), frame);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  heading->setFont(bold);
  text_ = new QLabel(frame);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setMinimumSize(360, 110);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(heading, 1);
  auto* inside = new QVBoxLayout(frame);
  inside->addLayout(top);
  inside->addWidget(text_, 1);

  startUp_ = new QCheckBox(QStringLiteral("&Show Tips on StartUp"), this);
  // Set from the stored state; ticking it changes nothing in the book until accept() runs.
  startUp_->setChecked(book.state().showAtStartup);
  next_ = new QPushButton(QStringLiteral("&Next Tip"), this);
  // Without a file there is nothing to step through, and the label shows the book's message
  // instead of a tip.
  next_->setEnabled(book.hasFile());
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setDefault(true);
  if (showTips) {
    startUp_->setToolTip(QStringLiteral("If checked, this box shows itself when GradPlot is opened in a standard way"));
    next_->setToolTip(QStringLiteral("Click to see another tip"));
    close->setToolTip(QStringLiteral("Close the Tip box"));
  }
  connect(next_, &QPushButton::clicked, this, [this] {
    book_.next();
    showTip();
  });
  // accept is virtual, so this connection runs the override below.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(startUp_, 1);
  buttons->addWidget(next_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  // Comes last because showTip writes to text_, which must exist by then.
  showTip();
}

void TipDialog::showTip() {
  // Works on a copy, since the book keeps the line end as part of the tip.
  std::string tip = book_.tip();
  while (!tip.empty() && (tip.back() == '\n' || tip.back() == '\r')) tip.pop_back();
  text_->setText(platform::displayText(tip));
}

void TipDialog::accept() {
  // Escape goes through reject() and skips this, so the earlier start-up choice stays while the
  // tips already stepped through still count.
  book_.acceptShowAtStartup(startUp_->isChecked());
  QDialog::accept();
}

}  // namespace gradplot
