/*
 * Builds the whole dialog in its constructor, with every widget and layout ending up owned by the
 * dialog, so nothing here needs deleting.
 */
#include "dialogs/AboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace platform {

AboutBox::AboutBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title);
  auto* icon = new QLabel(this);
  const QIcon programIcon = QApplication::windowIcon();
  // Without an application icon, the style's computer icon stands in.
  icon->setPixmap((programIcon.isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : programIcon).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  row->addWidget(new QLabel(text, this), 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  // The row was made without a parent; this call hands it to the dialog's layout.
  layout->addLayout(row);
  layout->addWidget(buttons);
  // Holds the dialog at its size hint, so it fits the text and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace platform
