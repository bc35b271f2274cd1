#include "dialogs/IsolatedRuns.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <vector>

#include "dialogs/DisplayText.h"
#include "text/TextLetters.h"

namespace platform {
namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066, kRightToLeftIsolate = 0x2067, kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
// A letter of no width and no direction of the Mongolian script, which the toolkit shapes with
// the line's font.
constexpr char16_t kMongolianVowelSeparator = 0x180E;

struct Piece {
  qsizetype from;
  qsizetype length;
  bool blank;
  bool turning;      // a word with a letter that may turn its neighbours about (isolated)
  bool number;       // a word without letters: a number, a sign, a bracket
  bool otherScript;  // a word with a letter of a script other than Latin
};

// A script other than Latin: the toolkit lays a run of it out in a font that supports it, and
// with it the blanks and digits the run takes in, where the line's font does not.
bool otherThanLatin(QChar::Script script) { return script > QChar::Script_Common && script != QChar::Script_Latin; }

// The words and the blanks between them, in order.
std::vector<Piece> piecesOf(const QString& text) {
  std::vector<Piece> pieces;
  for (qsizetype at = 0; at < text.size();) {
    const bool blank = text[at].isSpace();
    qsizetype end = at;
    while (end < text.size() && text[end].isSpace() == blank) ++end;
    Piece piece{at, end - at, blank, false, !blank, false};
    if (!blank)
      for (const char32_t letter : QStringView(text).mid(at, end - at).toUcs4()) {
        piece.turning = piece.turning || turnsDirection(letter);
        piece.number = piece.number && !QChar::isLetter(letter);
        piece.otherScript = piece.otherScript || otherThanLatin(QChar::script(letter));
      }
    pieces.push_back(piece);
    at = end;
  }
  return pieces;
}

// A stretch set apart, its own isolates kept within it: one it leaves open is closed at its end,
// and one it closes without having opened it is opened before it, so that the isolate that sets
// it apart ends where it ends. That end closes any embedding or override it opened as well.
QString isolated(QStringView stretch) {
  qsizetype open = 0, unopened = 0;
  for (const QChar letter : stretch) {
    const char16_t unit = letter.unicode();
    if (unit == kLeftToRightIsolate || unit == kRightToLeftIsolate || unit == kFirstStrongIsolate)
      ++open;
    else if (unit == kPopDirectionalIsolate && open > 0)
      --open;
    else if (unit == kPopDirectionalIsolate)
      ++unopened;
  }
  QString shown(unopened + 1, QChar(kFirstStrongIsolate));
  shown += stretch;
  return shown + QString(open + 1, QChar(kPopDirectionalIsolate));
}

// A stretch runs over words joined by single blanks, up to a number or a wider gap: a name with
// blanks inside stays one run, and begins left to right when its first word does.
QString isolatingLine(const QString& line) {
  const QString text = withoutLineBreaks(line);
  const std::vector<Piece> pieces = piecesOf(text);
  QString shown;
  shown.reserve(text.size() + 8);
  // Blanks and digits that begin a line take the script of its first letter alike.
  bool first = true;
  for (const char32_t letter : text.toUcs4()) {
    const QChar::Script script = QChar::script(letter);
    if (script > QChar::Script_Common) {
      if (otherThanLatin(script) && !first) shown += QChar(kMongolianVowelSeparator);
      break;
    }
    first = false;
  }
  for (std::size_t i = 0; i < pieces.size();) {
    std::size_t end = i + 1;
    bool turning = pieces[i].turning;
    if (!pieces[i].blank && !pieces[i].number)
      while (end + 1 < pieces.size() && pieces[end].length == 1 && text[pieces[end].from] == QLatin1Char(' ') &&
             !pieces[end + 1].number) {
        turning = turning || pieces[end + 1].turning;
        end += 2;
      }
    const qsizetype from = pieces[i].from, to = pieces[end - 1].from + pieces[end - 1].length;
    bool otherScript = false;
    for (std::size_t k = i; k < end; ++k) otherScript = otherScript || pieces[k].otherScript;
    const QStringView stretch = QStringView(text).mid(from, to - from);
    if (turning)
      shown += isolated(stretch);
    else
      shown += stretch;
    // The toolkit takes the blanks and digits after such a stretch into its script, and so into
    // a font of that script (a proportional one for Devanagari, a lighter one for Hebrew): a
    // letter of no width that begins a script run of its own leaves them to the line's font.
    if (otherScript && to < text.size()) shown += QChar(kMongolianVowelSeparator);
    i = end;
  }
  return shown;
}

}  // namespace

// Each line of a text is laid out on its own, and so the blanks that begin it take the script
// of its own first letter.
QString isolatingRightToLeft(const QString& text) {
  QString shown;
  shown.reserve(text.size() + 8);
  for (qsizetype from = 0; from <= text.size();) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), from);
    if (end < 0) end = text.size();
    shown += isolatingLine(text.mid(from, end - from));
    if (end < text.size()) shown += QLatin1Char('\n');
    from = end + 1;
  }
  return shown;
}

QString displayRow(const std::string& bytes) { return isolatingRightToLeft(displayText(bytes)); }

QString isolatingNames(const std::string& bytes, const std::vector<TextSpan>& names) {
  QString shown;
  std::size_t at = 0;
  for (const TextSpan& name : names) {
    if (name.from < at || name.from + name.length > bytes.size()) continue;
    shown += displayText(bytes.substr(at, name.from - at));
    const QString letters = displayText(bytes.substr(name.from, name.length));
    const std::vector<Piece> pieces = piecesOf(letters);
    const bool turning = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.turning; });
    shown += turning ? isolated(letters) : letters;
    at = name.from + name.length;
  }
  return withoutLineBreaks(shown + displayText(bytes.substr(std::min(at, bytes.size()))));
}

QString withoutLineBreaks(QString line) {
  for (QChar& letter : line)
    if (const char16_t unit = letter.unicode(); unit == 0x2028 || unit == 0x2029 || unit == 0xFDD0 || unit == 0xFDD1)
      letter = QLatin1Char('?');
  return line;
}

QString withoutIsolates(QString text) {
  text.removeIf([](QChar c) { return isIsolateMark(c); });
  return text;
}

bool isIsolateMark(QChar letter) {
  return letter == QChar(kFirstStrongIsolate) || letter == QChar(kPopDirectionalIsolate) || letter == QChar(kMongolianVowelSeparator);
}

}  // namespace platform
