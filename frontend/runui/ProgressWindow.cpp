/*
 * Shows progress text in a frameless box that blocks the program's other windows and draws itself
 * without help from the event loop. The constructor builds the nested layouts and then sends the
 * first text through the same setter as later ones. Each new text is shortened if needed, sets the
 * label's minimum width and is painted at once.
 */
#include "runui/ProgressWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "GradixVersion.h"
#include "dialogs/PlainText.h"

namespace gradwin::runui {

ProgressWindow::ProgressWindow(QWidget* parent, const QString& heading, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Modality must be set before the window is shown. It blocks input even though the owner calls
  // show() and not exec().
  setWindowModality(Qt::ApplicationModal);
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Box | QFrame::Raised);
  frame->setLineWidth(2);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  auto* title = new QLabel(heading);
  title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  title->setAlignment(Qt::AlignCenter);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  label_ = platform::plainLabel();
  auto* group = new QGroupBox;
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(title);
  groupLayout->addWidget(label_);

  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  auto* product = new QLabel(tr("Gradix for Windows %1").arg(QLatin1String(gradix::kVersion)));
  auto* footer = new QHBoxLayout;
  footer->addWidget(icon);
  footer->addWidget(product, 1);

  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(group);
  layout->addLayout(footer);
  // The box widens with a longer text and never cuts it; it does not narrow again, so the
  // texts of a run do not make it jump.
  outer->setSizeConstraint(QLayout::SetMinimumSize);
  // This comes last because the setter uses the label and activates the finished layout.
  setText(text);
}

void ProgressWindow::setText(const QString& text) {
  // Only a text wider than the screen is shortened, in the middle, where it hurts least.
  const QScreen* shown = screen();
  // An available width of 1920 pixels allows 1728 for the text; with no screen the limit is 1600.
  const int widest = shown ? shown->availableGeometry().width() * 9 / 10 : 1600;
  text_ = text;
  const QString shortened = label_->fontMetrics().elidedText(text, Qt::ElideMiddle, widest);
  label_->setText(shortened);
  // The floor is 44 average characters. At 7 pixels each that is 308, so a 200-pixel text gets 308
  // and a 500-pixel text gets 500.
  label_->setMinimumWidth(
      std::max(label_->fontMetrics().averageCharWidth() * 44, label_->fontMetrics().horizontalAdvance(shortened)));
  // Applies the new minimum width now, so that the repaint below does not draw the old layout.
  if (layout()) layout()->activate();
  repaint();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepting the key ends its handling here; other keys keep their usual dialog behaviour.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProgressWindow::bringToFront() {
  raise();
  activateWindow();
  repaint();
}


}  // namespace gradwin::runui
