/*
 * Builds a modal box from an icon, a text and a row of standard buttons, and reports how it was
 * closed. The constructor decides whether the text must wrap and wires the buttons: a click first
 * records its answer, and the button's role then accepts or rejects the dialog. ask() reduces the
 * outcome to accepted or not, while answer() returns the recorded button. A default answer has to
 * be chosen before either of them runs the box.
 */
#include "dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringView>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "dialogs/DisplayText.h"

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
  // Only a filler for None: the constructor adds no picture for that icon and does not call this
  // function.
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

// Lets a long run without blanks break after its separators, or between any two whole letters
// when it has none (a letter keeps its marks, an emoji its two units).
QString breakableText(const QString& text, int longestRun) {
  static const QChar kBreak(0x200B);  // zero-width space: a break opportunity, nothing shown
  QString result;
  int run = 0;
  // The loop reads neighbouring entries as the start and end of one letter, so the last entry
  // serves only as the end of the last letter.
  const std::vector<qsizetype> starts = wholeLetterUnits(text);
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const QChar c = text[starts[k]];
    result += QStringView(text).mid(starts[k], starts[k + 1] - starts[k]);
    if (c.isSpace()) {
      run = 0;
      continue;
    }
    // A separator breaks at once and is not counted. With longestRun 40, a run of 100 letters
    // without separators gets a break after the 40th and the 80th; the last 20 need none.
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || ++run >= longestRun) {
      result += kBreak;
      run = 0;
    }
  }
  return result;
}

// Measured line by line, since an advance over the whole text would add up lines that stand below
// each other.
int widestLine(const QString& text, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

// Closing the box by Escape or its title bar clicks no button, so answer_ then keeps the value it
// is given here.
MessageBox::MessageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon,
                       Buttons buttons, std::function<void()> onHelp)
    : QDialog(parent),
      label_(new QLabel(text, this)),
      buttons_(new QDialogButtonBox(standardButtons(buttons), this)),
      text_(text),
      answer_(buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel) {
  setWindowTitle(caption);
  // Paths and names in the message must appear literally, even when they look like markup.
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  const QScreen* shown = parent ? parent->screen() : screen();
  // The limit is about 80 average letters or half the screen, whichever is less. With letters 8
  // pixels wide that is 640 on a screen 1920 wide, but 500 on one 1000 wide.
  const int widest = std::min(label_->fontMetrics().averageCharWidth() * 80,
                              shown ? shown->availableGeometry().width() / 2 : 640);
  // Text that fits keeps its natural width and gets no zero-width spaces.
  if (widestLine(text, label_->fontMetrics()) > widest) {
    label_->setText(breakableText(text, 40));
    label_->setWordWrap(true);
    label_->setFixedWidth(widest);
  }

  auto* row = new QHBoxLayout;
  if (icon != MessageIcon::None) {
    auto* picture = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(pixmapOf(icon), nullptr, this).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);
  }
  row->addSpacing(8);
  row->addWidget(label_, 1);

  if (onHelp) {
    // Help has a role of its own that neither accepts nor rejects, so the box stays open after a
    // click.
    help_ = buttons_->addButton(QDialogButtonBox::Help);
    connect(help_, &QPushButton::clicked, this, [onHelp] { onHelp(); });
  }
  // The dialog's result alone could not tell No from Cancel, as both reject. Help falls to the
  // default case and leaves the answer untouched.
  connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
    switch (buttons_->standardButton(button)) {
      case QDialogButtonBox::Ok: answer_ = Answer::Ok; break;
      case QDialogButtonBox::Yes: answer_ = Answer::Yes; break;
      case QDialogButtonBox::No: answer_ = Answer::No; break;
      case QDialogButtonBox::Cancel: answer_ = Answer::Cancel; break;
      default: break;
    }
  });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Yes/No boxes have no reject role for No in Qt's sense; map it explicitly.
  if (QPushButton* no = buttons_->button(QDialogButtonBox::No)) connect(no, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons_);
  // The box follows the size of its contents and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageBox::setDefaultAnswer(Answer answer) {
  const QDialogButtonBox::StandardButton standard = answer == Answer::Yes  ? QDialogButtonBox::Yes
                                                    : answer == Answer::No ? QDialogButtonBox::No
                                                    : answer == Answer::Ok ? QDialogButtonBox::Ok
                                                                           : QDialogButtonBox::Cancel;
  QPushButton* button = buttons_->button(standard);
  // An answer this box has no button for, such as Yes in an OK box, leaves the default as it was.
  if (!button) return;
  // The focused button is the one Return presses: the default takes the focus too.
  button->setDefault(true);
  button->setFocus();
}

// No and Cancel both come back as false; a caller that must tell them apart uses answer().
bool MessageBox::ask() { return exec() == QDialog::Accepted; }

MessageBox::Answer MessageBox::answer() {
  exec();
  return answer_;
}

// The text as passed in, without the zero-width spaces the label may have been given for wrapping.
QString MessageBox::text() const { return text_; }

}  // namespace platform
