#include "dialogs/DisplayText.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {

QString displayText(const std::string& bytes) {
  // Labels and names are written in UTF-8; a text that is not valid UTF-8 is an older
  // file's Latin-1.
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(view);
  if (utf8.hasError()) text = QString::fromLatin1(view);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string bytesOf(const QString& text) { return text.toLatin1().toStdString(); }

QString displayPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace platform
