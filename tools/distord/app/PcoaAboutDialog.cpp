/*
 * Builds a small fixed box with an icon beside the program text and an OK button that closes it.
 */
#include "PcoaAboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace distord {

PcoaAboutDialog::PcoaAboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Distord");
  auto* icon = new QLabel(this);
  // Without a window icon the style's own computer icon stands in, so the label is not blank.
  icon->setPixmap(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                                        : windowIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(
      "Distord Version 1.0\n\n"
      "This program uses the BLAS and LAPACK library routines;\n"
      "their rights lie with their respective holders.",
      this);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  row->addWidget(text, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // The layout holds the box at its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace distord
