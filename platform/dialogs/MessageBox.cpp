#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace platform {
namespace {

QStyle::StandardPixmap pixmapOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MessageIcon::None: break;
  }
  return QStyle::SP_CustomBase;
}

QDialogButtonBox::StandardButtons standardButtons(MessageBox::Buttons buttons) {
  switch (buttons) {
    case MessageBox::Buttons::YesNo: return QDialogButtonBox::Yes | QDialogButtonBox::No;
    case MessageBox::Buttons::OkCancel: return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case MessageBox::Buttons::YesNoCancel: return QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
    case MessageBox::Buttons::Ok: break;
  }
  return QDialogButtonBox::Ok;
}

}  // namespace

MessageBox::MessageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon,
                       Buttons buttons, std::function<void()> onHelp)
    : QDialog(parent),
      text_(new QLabel(text, this)),
      answer_(buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel) {
  setWindowTitle(caption);
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* row = new QHBoxLayout;
  if (icon != MessageIcon::None) {
    auto* picture = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(pixmapOf(icon), nullptr, this).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);
  }
  row->addSpacing(8);
  row->addWidget(text_, 1);

  auto* box = new QDialogButtonBox(standardButtons(buttons), this);
  if (onHelp) {
    help_ = box->addButton(QDialogButtonBox::Help);
    connect(help_, &QPushButton::clicked, this, [onHelp] { onHelp(); });
  }
  connect(box, &QDialogButtonBox::clicked, this, [this, box](QAbstractButton* button) {
    switch (box->standardButton(button)) {
      case QDialogButtonBox::Ok: answer_ = Answer::Ok; break;
      case QDialogButtonBox::Yes: answer_ = Answer::Yes; break;
      case QDialogButtonBox::No: answer_ = Answer::No; break;
      case QDialogButtonBox::Cancel: answer_ = Answer::Cancel; break;
      default: break;
    }
  });
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Yes/No boxes have no reject role for No in Qt's sense; map it explicitly.
  if (QPushButton* no = box->button(QDialogButtonBox::No)) connect(no, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(box);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool MessageBox::ask() { return exec() == QDialog::Accepted; }

MessageBox::Answer MessageBox::answer() {
  exec();
  return answer_;
}

QString MessageBox::text() const { return text_->text(); }

}  // namespace platform
