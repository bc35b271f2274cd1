// Reading the INI form from the bytes of the file, as QSettings reads a file of that form, so
// that nothing is written to read the settings: no copy in memory that a limit on the size of
// files, a full disk or a missing temporary folder could refuse.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "settings/IniText.h"

namespace platform {
namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

// One logical line from `pos`: a quoted part and a backslash carry it over line ends, a ';'
// outside quotes ends it (a line that starts with ';' is a comment and is skipped). Gives the
// line's start, its length and where its first '=' outside quotes is (npos: none).
struct IniLine {
  std::size_t start = 0, length = 0, equals = std::string_view::npos;
};

bool nextIniLine(std::string_view data, std::size_t& pos, IniLine& line) {
  bool inQuotes = false;
  line.equals = std::string_view::npos;
  line.start = pos;
  while (line.start < data.size() && isBlank(data[line.start])) ++line.start;
  std::size_t i = line.start;
  while (i < data.size()) {
    const char ch = data[i++];
    if (ch == '=') {
      if (!inQuotes && line.equals == std::string_view::npos) line.equals = i - 1;
    } else if (ch == '\n' || ch == '\r') {
      if (i == line.start + 1) {
        ++line.start;
      } else if (!inQuotes) {
        --i;
        break;
      }
    } else if (ch == '\\') {
      if (i < data.size()) {
        const char escaped = data[i++];
        if (i < data.size()) {
          const char next = data[i];
          if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
        }
      }
    } else if (ch == '"') {
      inQuotes = !inQuotes;
    } else if (ch == ';') {
      if (i == line.start + 1) {
        while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < data.size() && isBlank(data[i])) ++i;
        line.start = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
  }
  pos = i;
  line.length = i - line.start;
  return line.length > 0;
}

int hexValue(char16_t ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// A key or section name: '\' stands for '/', "%XX" and "%UXXXX" for a character.
QString unescapedKey(std::string_view key) {
  const QString decoded = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  QString result;
  qsizetype i = 0;
  while (i < decoded.size()) {
    const QChar ch = decoded[i];
    if (ch == '\\') {
      result += '/';
      ++i;
      continue;
    }
    if (ch != '%' || i == decoded.size() - 1) {
      result += ch;
      ++i;
      continue;
    }
    qsizetype first = i + 1;
    int digits = 2;
    if (decoded[first] == 'U') {
      ++first;
      digits = 4;
    }
    bool ok = false;
    const ushort code = first + digits > decoded.size() ? 0 : decoded.mid(first, digits).toUShort(&ok, 16);
    if (!ok) {
      result += '%';
      ++i;
      continue;
    }
    result += QChar(code);
    i = first + digits;
  }
  return result;
}

void chopTrailingBlanks(QString& text, qsizetype limit) {
  while (text.size() > limit && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
}

char16_t simpleEscape(char ch) {
  switch (ch) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return static_cast<char16_t>(ch);
    default: return 0;
  }
}

// A value: quotes keep blanks and commas, a comma outside quotes makes a list, backslashes
// escape as in C ("\x" and octal read every digit that follows). Gives whether it is a list.
bool unescapedValue(std::string_view str, QString& text, QStringList& list) {
  bool isList = false, inQuotes = false, quoted = false;
  QStringDecoder fromUtf8(QStringDecoder::Utf8);
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < str.size() && (str[i] == ' ' || str[i] == '\t')) ++i;
  };
  // "\x" or an octal escape: every digit of its base that follows belongs to it.
  const auto readNumber = [&](char16_t value, int base) {
    while (i < str.size()) {
      const int digit = hexValue(static_cast<unsigned char>(str[i]));
      if (digit < 0 || digit >= base) break;
      value = static_cast<char16_t>(value * base + digit);
      ++i;
    }
    text += QChar(value);
  };
  skipBlanks();
  qsizetype chopLimit = text.size();
  // A backslash, or "\x", that ends the value ends it as it stands, its blanks kept.
  bool endsInEscape = false;
  while (i < str.size() && !endsInEscape) {
    const char ch = str[i];
    if (ch == '\\') {
      if (++i >= str.size()) {
        endsInEscape = true;
        continue;
      }
      const char escaped = str[i++];
      if (const char16_t simple = simpleEscape(escaped); simple != 0) {
        text += QChar(simple);
        chopLimit = text.size();
        continue;
      }
      if (escaped == 'x') {
        if (i >= str.size()) {
          endsInEscape = true;
          continue;
        }
        if (hexValue(static_cast<unsigned char>(str[i])) >= 0) {
          readNumber(0, 16);
          chopLimit = text.size();
          continue;
        }
      } else if (escaped >= '0' && escaped <= '7') {
        readNumber(static_cast<char16_t>(escaped - '0'), 8);
        chopLimit = text.size();
        continue;
      } else if (escaped == '\n' || escaped == '\r') {
        if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != escaped) ++i;
      }
      chopLimit = text.size();
    } else if (ch == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipBlanks();
        chopLimit = text.size();
      }
    } else if (ch == ',' && !inQuotes) {
      if (!quoted) chopTrailingBlanks(text, chopLimit);
      isList = true;
      list.append(text);
      text.clear();
      quoted = false;
      ++i;
      skipBlanks();
      chopLimit = 0;
    } else {
      std::size_t end = i + 1;
      while (end < str.size() && str[end] != '\\' && str[end] != '"' && str[end] != ',') ++end;
      text += fromUtf8(QByteArrayView(str.data() + i, static_cast<qsizetype>(end - i)));
      i = end;
    }
  }
  if (!quoted && !endsInEscape) chopTrailingBlanks(text, chopLimit);
  if (isList) list.append(text);
  return isList;
}

// The arguments of "@Rect(1 2 3 4)" and its kind, from the '(' at `open`.
QStringList markedArguments(const QString& text, qsizetype open) {
  return text.mid(open + 1, text.size() - open - 2).split(' ');
}

QVariant valueOfText(const QString& text) {
  if (text.startsWith('@')) {
    if (text.endsWith(')')) {
      if (text.startsWith(QLatin1String("@ByteArray("))) return QVariant(text.mid(11).chopped(1).toLatin1());
      if (text.startsWith(QLatin1String("@String("))) return QVariant(text.mid(8).chopped(1));
      if (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) {
        const bool dateTime = text[1] == 'D';
        QByteArray bytes = text.mid(dateTime ? 10 : 9).toLatin1();
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        QVariant result;
        stream >> result;
        return result;
      }
      if (text.startsWith(QLatin1String("@Rect("))) {
        const QStringList args = markedArguments(text, 5);
        if (args.size() == 4) return QVariant(QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()));
      } else if (text.startsWith(QLatin1String("@Size("))) {
        const QStringList args = markedArguments(text, 5);
        if (args.size() == 2) return QVariant(QSize(args[0].toInt(), args[1].toInt()));
      } else if (text.startsWith(QLatin1String("@Point("))) {
        const QStringList args = markedArguments(text, 6);
        if (args.size() == 2) return QVariant(QPoint(args[0].toInt(), args[1].toInt()));
      } else if (text == QLatin1String("@Invalid()")) {
        return QVariant();
      }
    }
    if (text.startsWith(QLatin1String("@@"))) return QVariant(text.mid(1));
  }
  return QVariant(text);
}

QVariant valueOfList(const QStringList& items) {
  QStringList texts = items;
  for (QString& item : texts) {
    if (!item.startsWith('@')) continue;
    if (item.size() < 2 || item[1] != '@') {
      QVariantList values;
      for (const QString& each : items) values.append(valueOfText(each));
      return values;
    }
    item.remove(0, 1);
  }
  return texts;
}

// The keys of one section's lines, each under the section's prefix ("Options/"); a line that
// is not a key is passed over.
void readSection(const QString& prefix, std::string_view data, IniValues& values) {
  std::size_t pos = 0;
  IniLine line;
  while (nextIniLine(data, pos, line)) {
    if (line.equals == std::string_view::npos) continue;
    std::size_t keyEnd = line.equals;
    while (keyEnd > line.start && (data[keyEnd - 1] == ' ' || data[keyEnd - 1] == '\t')) --keyEnd;
    const QString key = prefix + unescapedKey(data.substr(line.start, keyEnd - line.start));
    QString text;
    QStringList list;
    const std::string_view value = data.substr(line.equals + 1, line.start + line.length - line.equals - 1);
    values[key] = unescapedValue(value, text, list) ? valueOfList(list) : valueOfText(text);
  }
}

}  // namespace

Outcome readIniText(const std::string& text, IniValues& values) {
  std::string_view data(text);
  if (data.starts_with("\xef\xbb\xbf")) data.remove_prefix(3);
  // Each section's lines in the order of the file; a section that comes again adds to it.
  std::map<QString, std::string> sections;
  QString current;
  std::size_t sectionStart = 0, pos = 0;
  bool ok = true;  // false when a section's name has no closing ']'
  const auto closeSection = [&](std::size_t end) {
    std::string& lines = sections[current];
    if (!lines.empty()) lines += '\n';
    lines += data.substr(sectionStart, end - sectionStart);
  };
  IniLine line;
  while (nextIniLine(data, pos, line)) {
    if (data[line.start] != '[') continue;
    closeSection(line.start);
    const std::string_view header = data.substr(line.start, line.length);
    std::size_t close = header.find(']');
    if (close == std::string_view::npos) {
      ok = false;
      close = header.size();
    }
    std::string_view name = header.substr(1, close - 1);
    while (!name.empty() && isBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && isBlank(name.back())) name.remove_suffix(1);
    const QString latin = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (latin.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
      current.clear();
    else
      current = (latin.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0 ? latin.mid(1) : unescapedKey(name)) + '/';
    sectionStart = pos;
  }
  closeSection(data.size());
  for (const auto& [prefix, lines] : sections) readSection(prefix, lines, values);
  if (!ok) return Outcome::failure("the file is not in INI form");
  return Outcome::success();
}

}  // namespace platform
