/*
 * Turns settings values into INI text in memory, in the form QSettings reads. iniText sorts the
 * keys into sections, then writes names and keys through appendEscapedKey and values through
 * appendValue. A value first becomes marked text in variantText and is then escaped by
 * appendEscapedString, in that order because the marker decides how the characters are encoded.
 * The helpers append to one shared string, which may already hold text.
 */
#include "settings/IniText.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <map>
#include <string>

namespace platform {
namespace {

// The escapes of QSettings' INI form, so that QSettings reads back exactly what was written.

bool isHexDigit(char16_t ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

char hexUpper(unsigned digit) { return "0123456789ABCDEF"[digit & 0xF]; }

// A slash becomes a backslash, a space %20, U+00E9 %E9 and U+20AC %U20AC: two digits up to 0xFF,
// four above.
void appendEscapedKey(const QString& key, std::string& out) {
  for (const QChar qch : key) {
    const char16_t ch = qch.unicode();
    if (ch == '/') {
      out += '\\';
    } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
               ch == '-' || ch == '.') {
      out += static_cast<char>(ch);
    } else if (ch <= 0xFF) {
      out += '%';
      out += hexUpper(ch >> 4);
      out += hexUpper(ch);
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += hexUpper(ch >> shift);
    }
  }
}

void appendEscapedString(const QString& text, std::string& out) {
  // Marked binary forms are written byte for byte; other text as UTF-8.
  const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")));
  const std::size_t start = out.size();
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
    // "\x" reads every hex digit that follows it.
    if (escapeNextIfDigit && isHexDigit(ch)) {
      // The flag stays set, as this is a \x escape too: U+0001 followed by "ab" gives \x1\x61\x62.
      out += "\\x" + QByteArray::number(ch, 16).toStdString();
      continue;
    }
    escapeNextIfDigit = false;
    switch (ch) {
      case '\0': out += "\\0"; escapeNextIfDigit = true; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += static_cast<char>(ch);
        break;
      default:
        if (ch <= 0x1F || (ch >= 0x7F && !utf8)) {
          out += "\\x" + QByteArray::number(ch, 16).toStdString();
          escapeNextIfDigit = true;
        } else if (utf8 && ch >= 0x7F) {
          // Both halves of a surrogate pair are converted together, since neither alone has a
          // valid UTF-8 form; the low half is then skipped.
          const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
          out += text.mid(i, pair ? 2 : 1).toUtf8().toStdString();
          if (pair) ++i;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  // Unquoted spaces at either end would be trimmed on reading. The size test keeps an empty string
  // from being judged by the text before it.
  if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
    out.insert(start, 1, '"');
    out += '"';
  }
}

QString variantText(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::UnknownType: return QStringLiteral("@Invalid()");
    case QMetaType::QString: {
      const QString text = value.toString();
      // A leading @ marks a typed value, so plain text doubles it: @home is stored as @@home.
      return text.startsWith('@') ? QStringLiteral("@") + text : text;
    }
    case QMetaType::QByteArray:
      return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + ')';
    default: {
      QByteArray bytes;
      {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The stream's layout depends on its version, so it is fixed to the one QSettings reads
        // @Variant values with.
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
      }
      return QStringLiteral("@Variant(") + QString::fromLatin1(bytes) + ')';
    }
  }
}

void appendValue(const QVariant& value, std::string& out) {
  if (value.metaType().id() != QMetaType::QStringList) {
    appendEscapedString(variantText(value), out);
    return;
  }
  const QStringList items = value.toStringList();
  if (items.isEmpty()) out += "@Invalid()";
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    // An item holding a comma gets quotes, so the items a,b and c give "a,b", c. A list of one
    // item is written just as that item alone.
    appendEscapedString(variantText(items[i]), out);
  }
}

}  // namespace

std::string iniText(const IniValues& values) {
  std::map<QString, std::map<QString, QVariant>> sections;  // "" holds the top level
  for (const auto& [key, value] : values) {
    const qsizetype slash = key.indexOf('/');
    // Only the first slash splits: recent/files/1 goes to section recent as files/1, written
    // files\1.
    if (slash < 0)
      sections[QString()][key] = value;
    else
      sections[key.left(slash)][key.mid(slash + 1)] = value;
  }
  std::string out;
  for (const auto& [section, keys] : sections) {
    if (!out.empty()) out += '\n';
    std::string name;
    appendEscapedKey(section, name);
    // The top level is written as General, so a group of that name, in any letter case, becomes
    // %General to stay apart from it.
    if (name.empty())
      name = "General";
    else if (QString::fromStdString(name).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
      name = "%General";
    out += '[' + name + "]\n";
    for (const auto& [key, value] : keys) {
      appendEscapedKey(key, out);
      out += '=';
      appendValue(value, out);
      out += '\n';
    }
  }
  return out;
}

}  // namespace platform
