#include "draw/qt/FallbackText.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <QStringView>
#include <QTextCharFormat>
#include <QTextOption>
#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"

namespace draw {

namespace {

// A letter as a text of its own, a leading U+FEFF kept (QString::fromUcs4 takes it for a byte
// order mark and leaves it out).
QString Alone(char32_t letter) { return QStringView(QChar::fromUcs4(letter)).toString(); }

struct Cluster {
  int from;
  int length;
};

std::vector<Cluster> Clusters(const QString& text) {
  std::vector<Cluster> clusters;
  const std::vector<qsizetype> starts = platform::wholeLetterUnits(text);
  for (std::size_t k = 0; k + 1 < starts.size(); ++k)
    clusters.push_back({static_cast<int>(starts[k]), static_cast<int>(starts[k + 1] - starts[k])});
  return clusters;
}

bool AnyTakesInk(const QString& letters) {
  const QList<uint> all = letters.toUcs4();
  return std::any_of(all.begin(), all.end(), [](uint letter) { return TakesInk(static_cast<char32_t>(letter)); });
}

// The toolkit's last resort claims every letter, the noncharacter U+FFFF too, and draws boxes.
bool DrawsBoxes(const QRawFont& font) { return font.supportsCharacter(char32_t{0xFFFF}); }

// Whether the glyphs laid out for a whole letter (a letter with its marks) draw it: all from one
// font that holds each of its letters that take ink, none the missing glyph nor a box, and some
// with ink. A font's table of letters may name a glyph that draws nothing, and the toolkit may
// take a mark from another font than its letter, which then stands beside it.
bool DrawnWhole(const QList<QGlyphRun>& runs, const QString& letters) {
  if (!AnyTakesInk(letters)) return true;
  const QGlyphRun* drawn = nullptr;
  for (const QGlyphRun& run : runs) {
    if (run.glyphIndexes().isEmpty()) continue;
    if (drawn) return false;
    drawn = &run;
  }
  if (!drawn) return false;
  const QRawFont font = drawn->rawFont();
  if (DrawsBoxes(font)) return false;
  for (const char32_t letter : letters.toUcs4())
    if (TakesInk(letter) && !font.supportsCharacter(letter)) return false;
  bool ink = false;
  for (const quint32 glyph : drawn->glyphIndexes()) {
    if (glyph == 0) return false;
    ink = ink || !font.boundingRect(glyph).isEmpty();
  }
  return ink;
}

// The font's own face, without the fonts the toolkit merges into it; none for the toolkit's
// last resort.
std::optional<QRawFont> FaceOf(const QFont& font) {
  QRawFont face = QRawFont::fromFont(font);
  if (!face.isValid() || DrawsBoxes(face)) return std::nullopt;
  return face;
}

bool FaceHolds(const QFont& font, const QString& letters, bool every) {
  const std::optional<QRawFont> face = FaceOf(font);
  if (!face) return false;
  for (const char32_t letter : letters.toUcs4()) {
    if (!TakesInk(letter)) continue;
    if (face->supportsCharacter(letter) != every) return !every;
  }
  return every;
}

// Whether the font draws the letters whole; `own`: in its own face.
bool Draws(const QFont& font, const QString& letters, bool own) {
  if (own && !FaceHolds(font, letters, true)) return false;
  QTextLayout layout(letters, font);
  LayOutOneLine(layout);
  return DrawnWhole(layout.glyphRuns(), letters);
}

// The font in the size of another, given in pixels or in points.
QFont SizedAs(QFont font, const QFont& size) {
  if (size.pixelSize() > 0)
    font.setPixelSize(size.pixelSize());
  else
    font.setPointSizeF(size.pointSizeF());
  return font;
}

// The installed families whose regular face holds each letter that takes ink, found once for
// each whole letter: the fallback never lays out a family that cannot draw it, however many
// families a machine has.
QStringList FamiliesHolding(const QString& letters) {
  // Kept for the program's life, never destroyed: a face released after the toolkit has ended
  // would reach for its font library.
  static std::mutex lock;
  static auto* faces = new std::map<QString, QRawFont>;
  static auto* holding = new std::map<QString, QStringList>;
  const std::lock_guard<std::mutex> held(lock);
  if (const auto found = holding->find(letters); found != holding->end()) return found->second;
  if (faces->empty())
    for (const QString& family : QFontDatabase::families()) {
      QFont alone(family);
      alone.setStyleStrategy(QFont::NoFontMerging);
      faces->emplace(family, QRawFont::fromFont(alone));
    }
  QStringList families;
  for (const QString& family : QFontDatabase::families()) {
    const QRawFont& face = (*faces)[family];
    bool holds = face.isValid() && !DrawsBoxes(face);
    for (const char32_t letter : letters.toUcs4())
      holds = holds && (!TakesInk(letter) || face.supportsCharacter(letter));
    if (holds) families << family;
  }
  return (*holding)[letters] = families;
}

// The fonts tried for a whole letter the font does not draw, best first: the font upright, then
// in the regular weight, where the toolkit merges fonts of those styles; then the application's
// font; then each installed family that holds the letters alone, in the font's style and
// upright.
std::vector<QFont> Candidates(const QFont& font, const QString& letters) {
  std::vector<QFont> fonts;
  const auto add = [&fonts](const QFont& f) {
    for (const QFont& known : fonts)
      if (known == f) return;
    fonts.push_back(f);
  };
  const auto upright = [](QFont f) {
    f.setItalic(false);
    return f;
  };
  const auto regular = [](QFont f) {
    f.setItalic(false);
    f.setWeight(QFont::Normal);
    return f;
  };
  add(upright(font));
  add(regular(font));
  QFont application = SizedAs(QGuiApplication::font(), font);
  application.setWeight(font.weight());
  application.setItalic(font.italic());
  add(application);
  add(regular(application));
  for (const QString& family : FamiliesHolding(letters)) {
    QFont alone = font;
    alone.setFamilies({family});
    alone.setStyleStrategy(QFont::NoFontMerging);
    add(alone);
    add(regular(alone));
  }
  return fonts;
}

// The font each run of letters falls back to, decided once for each font; the log of letters
// no font holds and the letters it named.
std::mutex fallbackLock;
std::map<QString, std::optional<QFont>> fallbacks;  // by the font's key and the letters
std::function<bool(const std::string&)> undrawnLog;
std::set<char32_t> namedLetters;

// The fallback is decided for a font at one size, whatever size it is drawn in.
QString KeyOf(const QFont& font, const QString& letters, bool own) {
  QFont sized = font;
  sized.setPixelSize(12);
  return sized.key() + QChar(0x1f) + (own ? QChar(0x31) : QChar(0x30)) + letters;
}

// `own`: a font that draws the letters in its own face, not in one the toolkit merges into it.
std::optional<QFont> FallbackFor(const QFont& font, const QString& letters, bool own) {
  const QString key = KeyOf(font, letters, own);
  {
    const std::lock_guard<std::mutex> held(fallbackLock);
    if (const auto found = fallbacks.find(key); found != fallbacks.end()) {
      if (!found->second) return std::nullopt;
      return SizedAs(*found->second, font);
    }
  }
  std::optional<QFont> chosen;
  for (const QFont& candidate : Candidates(font, letters))
    if (Draws(candidate, letters, own)) {
      chosen = candidate;
      break;
    }
  const std::lock_guard<std::mutex> held(fallbackLock);
  fallbacks[key] = chosen;
  return chosen;
}

// Each letter is named once in a run of the program, whatever text it stands in: a note is a
// text too, which a log may show, and what shows it must never ask for a note of its own. The log
// is called unlocked: what it does may draw text again.
void NameUndrawn(const QString& text, const QString& letters) {
  std::function<bool(const std::string&)> log;
  QString fresh;
  {
    const std::lock_guard<std::mutex> held(fallbackLock);
    if (!undrawnLog) return;
    for (const char32_t letter : letters.toUcs4())
      if (namedLetters.insert(letter).second) fresh += Alone(letter);
    if (fresh.isEmpty()) return;
    log = undrawnLog;
  }
  if (log(UndrawnLettersNote(text, fresh))) return;
  const std::lock_guard<std::mutex> held(fallbackLock);
  for (const char32_t letter : fresh.toUcs4()) namedLetters.erase(letter);
}

// The letters of the text that take ink and that no installed face holds, each once.
QString UnheldLetters(const QString& text) {
  QString unheld;
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return unheld;
  for (const char32_t letter : text.toUcs4()) {
    const QString alone = Alone(letter);
    if (TakesInk(letter) && !unheld.contains(alone) && FamiliesHolding(alone).isEmpty()) unheld += alone;
  }
  return unheld;
}

// The letters of a whole letter that take ink, without the joiners, direction marks and
// variation selectors beside them, which no face need draw.
QString InkedLetters(const QString& letters) {
  QString inked;
  for (const char32_t letter : letters.toUcs4())
    if (TakesInk(letter)) inked += Alone(letter);
  return inked;
}

// A stretch of the text drawn in one font: a whole letter, or, where no font draws it whole, a
// letter of it with the marks and format letters after it.
struct Piece {
  Cluster at;
  std::optional<QTextCharFormat> format;
};

QTextCharFormat FormatOf(const QFont& font) {
  QTextCharFormat format;
  format.setFont(font, QTextCharFormat::FontPropertiesAll);
  return format;
}

char32_t LetterAt(const QString& text, int at) {
  if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(text[at], text[at + 1]);
  return text[at].unicode();
}

// The whole letter in the fonts that draw it: one font for all its letters that take ink where
// one does, else a font for each such letter that any draws (a letter's marks then stand beside
// it, but every letter is drawn), each with the format letters after it.
void AddPieces(std::vector<Piece>& pieces, const QString& text, const Cluster& c, const QFont& font, bool own) {
  if (const std::optional<QFont> whole = FallbackFor(font, InkedLetters(text.mid(c.from, c.length)), own)) {
    pieces.push_back({c, FormatOf(*whole)});
    return;
  }
  std::vector<int> bounds{c.from};
  bool inked = false;
  for (int at = c.from; at < c.from + c.length; at += QChar::requiresSurrogates(LetterAt(text, at)) ? 2 : 1) {
    if (!TakesInk(LetterAt(text, at))) continue;
    if (inked) bounds.push_back(at);
    inked = true;
  }
  bounds.push_back(c.from + c.length);
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
    const std::optional<QFont> alone = FallbackFor(font, InkedLetters(text.mid(bounds[k], bounds[k + 1] - bounds[k])), own);
    pieces.push_back({{bounds[k], bounds[k + 1] - bounds[k]}, alone ? std::optional<QTextCharFormat>(FormatOf(*alone)) : std::nullopt});
  }
}

// The formats that draw each whole letter of a laid-out text that its font does not draw in
// another font. Where the font's own face holds none of the text's letters (a face of symbols
// only), every letter goes to a font that holds it in its own face, and the blanks with the
// letters beside them, so that the text takes the height of the faces that draw it, not that of
// one that draws nothing of it.
QList<QTextLayout::FormatRange> FormatsOf(const QTextLayout& layout, const QString& text, const QFont& font) {
  QList<QTextLayout::FormatRange> formats;
  const QList<QGlyphRun> runs = layout.glyphRuns();
  const std::optional<QRawFont> face = FaceOf(font);
  if (runs.size() == 1 && face && runs.front().rawFont() == *face && DrawnWhole(runs, text)) return formats;
  const bool own = !FaceHolds(font, text, false);
  std::vector<Piece> pieces;
  for (const Cluster& c : Clusters(text)) {
    const QString letters = text.mid(c.from, c.length);
    if (!AnyTakesInk(letters) || (!own && DrawnWhole(layout.glyphRuns(c.from, c.length), letters)))
      pieces.push_back({c, std::nullopt});
    else
      AddPieces(pieces, text, c, font, own);
  }
  if (own) {
    // Blanks take the font of the letter before them, or, leading, of the one after.
    const auto blank = [&text](const Piece& p) { return !AnyTakesInk(text.mid(p.at.from, p.at.length)); };
    for (std::size_t k = 1; k < pieces.size(); ++k)
      if (!pieces[k].format && blank(pieces[k])) pieces[k].format = pieces[k - 1].format;
    for (std::size_t k = pieces.size(); k-- > 1;)
      if (!pieces[k - 1].format && blank(pieces[k - 1])) pieces[k - 1].format = pieces[k].format;
  }
  for (const auto& [c, format] : pieces) {
    if (!format) continue;
    if (!formats.isEmpty() && formats.back().start + formats.back().length == c.from && formats.back().format == *format)
      formats.back().length += c.length;
    else
      formats.push_back({c.from, c.length, *format});
  }
  return formats;
}

}  // namespace

std::optional<QFont> OwnFaceFor(const QFont& font, const QString& letters) { return FallbackFor(font, letters, true); }

void LayOutOneLine(QTextLayout& layout) {
  // A line of a table or a label reads left to right, whatever script begins it.
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

bool TakesInk(char32_t letter) {
  const auto c = static_cast<UChar32>(letter);
  const auto category = u_charType(c);
  // A variation selector only picks the form of the letter before it; a number sign that stands
  // before its digits (U+0600) is a format letter with a glyph of its own.
  if (u_hasBinaryProperty(c, UCHAR_PREPENDED_CONCATENATION_MARK)) return true;
  return !u_isUWhiteSpace(c) && category != U_FORMAT_CHAR && category != U_CONTROL_CHAR &&
         !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

FallbackText::FallbackText(const QString& text, const QFont& font, QPaintDevice* device)
    : layout_(WithStandIns(text), font, device), metrics_(font, device), undrawn_(UnheldLetters(text)) {
  LayOutOneLine(layout_);
  const QList<QTextLayout::FormatRange> formats = FormatsOf(layout_, layout_.text(), font);
  if (formats.isEmpty()) return;
  layout_.clearLayout();
  layout_.setFormats(formats);
  LayOutOneLine(layout_);
  qsizetype covered = 0;
  for (const QTextLayout::FormatRange& range : formats) covered += range.length;
  drawnInOthers_ = covered == layout_.text().size();
}

double FallbackText::Ascent() const { return drawnInOthers_ ? layout_.lineAt(0).ascent() : metrics_.ascent(); }

double FallbackText::Descent() const { return drawnInOthers_ ? layout_.lineAt(0).descent() : metrics_.descent(); }

QList<QTextLayout::FormatRange> FallbackFormats(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  LayOutOneLine(layout);
  return FormatsOf(layout, text, font);
}

QString WithStandIns(const QString& text) {
  const QString unheld = UnheldLetters(text);
  if (unheld.isEmpty()) return platform::withoutLineBreaks(text);
  NameUndrawn(text, unheld);
  QString shown;
  shown.reserve(text.size());
  for (const char32_t letter : text.toUcs4()) shown += unheld.contains(Alone(letter)) ? QString(kStandIn) : Alone(letter);
  return platform::withoutLineBreaks(shown);
}

double FallbackText::Width() const { return layout_.lineCount() ? layout_.lineAt(0).horizontalAdvance() : 0; }

void FallbackText::Draw(QPainter& painter, QPointF baselineLeft) const {
  if (layout_.lineCount() == 0) return;
  layout_.draw(&painter, baselineLeft - QPointF(0, layout_.lineAt(0).ascent()));
}

void SetUndrawnLettersLog(std::function<bool(const std::string& note)> log) {
  const std::lock_guard<std::mutex> held(fallbackLock);
  undrawnLog = std::move(log);
  namedLetters.clear();
}

std::string UndrawnLettersNote(const QString& text, const QString& letters) {
  QStringList codes;
  for (const char32_t letter : letters.toUcs4())
    codes << QStringLiteral("U+%1").arg(static_cast<unsigned>(letter), 4, 16, QLatin1Char('0')).toUpper();
  return QStringLiteral("No installed font holds the letters %1 (%2) of the text \"%3\"; they are drawn as \"%4\".\r\n")
      .arg(letters, codes.join(QLatin1Char(' ')), text, QString(kStandIn))
      .toStdString();
}

}  // namespace draw
