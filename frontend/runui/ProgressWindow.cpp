#include "ProgressWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "GradixVersion.h"

namespace gradwin::runui {

ProgressWindow::ProgressWindow(QWidget* parent, const QString& heading, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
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
  text_ = new QLabel(text);
  text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 44);
  auto* group = new QGroupBox;
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(title);
  groupLayout->addWidget(text_);

  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  auto* product = new QLabel(tr("Gradix for Windows %1").arg(QLatin1String(gradix::kVersion)));
  auto* footer = new QHBoxLayout;
  footer->addWidget(icon);
  footer->addWidget(product, 1);

  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(group);
  layout->addLayout(footer);
}

void ProgressWindow::setText(const QString& text) {
  text_->setText(text);
  repaint();
}

void ProgressWindow::bringToFront() {
  raise();
  activateWindow();
  repaint();
}

QString ProgressWindow::text() const { return text_->text(); }

}  // namespace gradwin::runui
