#include "dialogs/DisplayText.h"

#include <QFile>

namespace platform {

QString displayText(const std::string& bytes) {
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string bytesOf(const QString& text) { return text.toLatin1().toStdString(); }

QString displayPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace platform
