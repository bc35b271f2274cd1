#include "dialogs/IsolatedRuns.h"

#include <QList>
#include <QStringView>
#include <vector>

#include "dialogs/DisplayText.h"

namespace platform {
namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

struct Piece {
  qsizetype from;
  qsizetype length;
  bool blank;
  bool rightToLeft;  // a word with a right-to-left letter
  bool number;       // a word without letters: a number, a sign, a bracket
};

// The words and the blanks between them, in order.
std::vector<Piece> piecesOf(const QString& text) {
  std::vector<Piece> pieces;
  for (qsizetype at = 0; at < text.size();) {
    const bool blank = text[at].isSpace();
    qsizetype end = at;
    while (end < text.size() && text[end].isSpace() == blank) ++end;
    Piece piece{at, end - at, blank, false, !blank};
    if (!blank)
      for (const char32_t letter : QStringView(text).mid(at, end - at).toUcs4()) {
        const QChar::Direction d = QChar::direction(letter);
        piece.rightToLeft = piece.rightToLeft || d == QChar::DirR || d == QChar::DirAL;
        piece.number = piece.number && !QChar::isLetter(letter);
      }
    pieces.push_back(piece);
    at = end;
  }
  return pieces;
}

}  // namespace

// A stretch runs over words joined by single blanks, up to a number or a wider gap: a name with
// blanks inside stays one run, and begins left to right when its first word does.
QString isolatingRightToLeft(const QString& text) {
  const std::vector<Piece> pieces = piecesOf(text);
  QString shown;
  shown.reserve(text.size() + 8);
  for (std::size_t i = 0; i < pieces.size();) {
    std::size_t end = i + 1;
    bool rightToLeft = pieces[i].rightToLeft;
    if (!pieces[i].blank && !pieces[i].number)
      while (end + 1 < pieces.size() && pieces[end].length == 1 && text[pieces[end].from] == QLatin1Char(' ') &&
             !pieces[end + 1].number) {
        rightToLeft = rightToLeft || pieces[end + 1].rightToLeft;
        end += 2;
      }
    const qsizetype from = pieces[i].from, to = pieces[end - 1].from + pieces[end - 1].length;
    if (rightToLeft) shown += QChar(kFirstStrongIsolate);
    shown += QStringView(text).mid(from, to - from);
    if (rightToLeft) shown += QChar(kPopDirectionalIsolate);
    i = end;
  }
  return shown;
}

QString displayRow(const std::string& bytes) { return isolatingRightToLeft(displayText(bytes)); }

QString withoutIsolates(QString text) {
  text.removeIf([](QChar c) { return isIsolateMark(c); });
  return text;
}

bool isIsolateMark(QChar letter) { return letter == QChar(kFirstStrongIsolate) || letter == QChar(kPopDirectionalIsolate); }

}  // namespace platform
