/*
 * Builds a message box from a LogBox and tells which button ended it. The constructor lays out
 * icon, text and buttons; a click on an answer button stores its answer and closes the dialog, and
 * run() shows the box modally and returns the stored answer.
 */
#include "AppMessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "LineEnds.h"

namespace gradwin {
namespace {

QStyle::StandardPixmap iconOf(LogIcon icon) {
  switch (icon) {
    case LogIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case LogIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case LogIcon::Information: break;
  }
  return QStyle::SP_MessageBoxInformation;
}

}  // namespace

AppMessageBox::AppMessageBox(QWidget* parent, const LogBox& box, std::function<void(int)> openHelp) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Gradix for Windows"));
  auto* icon = new QLabel;
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(style()->standardIcon(iconOf(box.icon)).pixmap(size, size));
  text_ = new QLabel(QString::fromLatin1(withoutCarriageReturns(boxText(box))));
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QDialogButtonBox;
  const auto add = [&](QDialogButtonBox::StandardButton button, LogAnswer answer) {
    // The answer is captured by value, because the click comes long after this constructor's
    // locals are gone.
    connect(buttons->addButton(button), &QPushButton::clicked, this, [this, answer] {
      answer_ = answer;
      // The dialog code only separates two groups, so No and Cancel look alike in it; run()
      // returns answer_ to keep them apart.
      done(answer == LogAnswer::Cancel || answer == LogAnswer::No ? Rejected : Accepted);
    });
  };
  switch (box.buttons) {
    case LogButtons::Ok: add(QDialogButtonBox::Ok, LogAnswer::Ok); break;
    case LogButtons::OkCancel:
      add(QDialogButtonBox::Ok, LogAnswer::Ok);
      add(QDialogButtonBox::Cancel, LogAnswer::Cancel);
      break;
    case LogButtons::YesNo:
      add(QDialogButtonBox::Yes, LogAnswer::Yes);
      add(QDialogButtonBox::No, LogAnswer::No);
      break;
    case LogButtons::YesNoCancel:
      add(QDialogButtonBox::Yes, LogAnswer::Yes);
      add(QDialogButtonBox::No, LogAnswer::No);
      add(QDialogButtonBox::Cancel, LogAnswer::Cancel);
      break;
  }
  // Help needs both a topic and a function to open it. Its click does not call done(), so the box
  // stays open for an answer.
  if (box.helpContext != 0 && openHelp) {
    help_ = buttons->addButton(QDialogButtonBox::Help);
    connect(help_, &QPushButton::clicked, this, [openHelp, id = box.helpContext] { openHelp(id); });
  }

  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addSpacing(12);
  row->addWidget(text_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 12);
  layout->setSpacing(14);
  setMinimumWidth(320);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // This answer stands when the box is closed by Escape or its title bar. A box with only Ok then
  // counts as confirmed; the others give Cancel, even the Yes/No box, which has no such button.
  answer_ = box.buttons == LogButtons::Ok ? LogAnswer::Ok : LogAnswer::Cancel;
}

LogAnswer AppMessageBox::run() {
  exec();
  return answer_;
}

QString AppMessageBox::text() const { return text_->text(); }

}  // namespace gradwin
