#include "dialogs/DisplayText.h"

#include <QFile>
#include <QStringView>
#include <string_view>

#include "text/TextLetters.h"

namespace platform {

QString displayText(const std::string& bytes) { return lettersOf(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString lettersOf(const std::string& bytes) {
  const std::u32string letters = textLetters(bytes);
  return QString::fromUcs4(letters.data(), static_cast<qsizetype>(letters.size()));
}

// What the user types is kept as UTF-8, every letter of it; a text shown from an older file's
// Latin-1 bytes is written back in UTF-8, which shows the same letters.
std::string bytesOf(const QString& text) { return text.toUtf8().toStdString(); }

QString displayPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::vector<qsizetype> wholeLetterUnits(const QString& text) {
  const std::u16string_view units(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
  const std::vector<std::size_t> starts = wholeLetterStarts(units);
  return std::vector<qsizetype>(starts.begin(), starts.end());
}

}  // namespace platform
