#include "QtUserMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace gradplot {

QString FromBytes(const std::string& text) {
  QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  shown.remove(QLatin1Char('\r'));
  return shown;
}

void QtUserMessages::Show(const std::string& text, Icon icon, int) {
  QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning,
                  QApplication::applicationDisplayName(), FromBytes(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtUserMessages::AskYesNo(const std::string& text, int) {
  return QMessageBox::question(parent_, QApplication::applicationDisplayName(), FromBytes(text)) == QMessageBox::Yes;
}

}  // namespace gradplot
