/*
 * Builds the about box entirely in its constructor: a bold line with name and version, the notice,
 * the note of a special build when there is one, and an OK button that accepts the dialog. The
 * one-argument constructor passes on the compiled-in note; the other takes whatever note it is
 * given.
 */
#include "app/GradwinAboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#ifndef GRADWIN_SPECIAL_BUILD
#define GRADWIN_SPECIAL_BUILD ""
#endif

namespace gradwin {

const char* const kSpecialBuild = GRADWIN_SPECIAL_BUILD;

AboutBox::AboutBox(QWidget* parent) : AboutBox(parent, QString::fromUtf8(kSpecialBuild)) {}

AboutBox::AboutBox(QWidget* parent, const QString& specialBuild) : QDialog(parent) {
  setWindowTitle(tr("About Gradix for Windows"));
  auto* name = new QLabel(QStringLiteral("%1 %2 %3").arg(QLatin1String(kProductName), tr("Version"),
                                                         QLatin1String(kProductVersion)));
  QFont bold = name->font();
  bold.setBold(true);
  // Three points above the label's own size: 10 becomes 13.
  bold.setPointSize(bold.pointSize() + 3);
  name->setFont(bold);
  auto* notice = new QLabel(QLatin1String(kLegalNotice));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 14);
  layout->setSpacing(10);
  layout->addWidget(name);
  layout->addWidget(notice);
  if (!specialBuild.isEmpty()) layout->addWidget(new QLabel(specialBuild));
  layout->addSpacing(8);
  layout->addWidget(buttons);
}

}  // namespace gradwin
