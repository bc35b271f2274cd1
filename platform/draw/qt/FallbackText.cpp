#include "draw/qt/FallbackText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextOption>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace draw {

namespace {

struct Cluster {
  int from;
  int length;
};

std::vector<Cluster> Clusters(const QString& text) {
  std::vector<Cluster> clusters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype from = 0, to; (to = finder.toNextBoundary()) > 0; from = to)
    clusters.push_back({static_cast<int>(from), static_cast<int>(to - from)});
  return clusters;
}

void LayOut(QTextLayout& layout) {
  // A line of a table or a label reads left to right, whatever script begins it.
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

bool HasNoGlyph(const QList<QGlyphRun>& runs) {
  for (const QGlyphRun& run : runs)
    for (const quint32 glyph : run.glyphIndexes())
      if (glyph == 0) return true;
  return false;
}

// Whether the font, with the fonts the toolkit merges into it, holds each letter that takes a
// glyph of its own. A layout also gives a glyph other than the missing one where no font holds a
// letter: a box.
bool Holds(const QFont& font, const QString& letters) {
  const QFontMetricsF metrics(font);
  for (const char32_t letter : letters.toUcs4()) {
    const QChar::Category category = QChar::category(letter);
    if (QChar::isSpace(letter) || category == QChar::Other_Format || category == QChar::Other_Control ||
        category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
      continue;
    if (!metrics.inFontUcs4(letter)) return false;
  }
  return true;
}

bool Draws(const QFont& font, const QString& letters) {
  if (!Holds(font, letters)) return false;
  QTextLayout layout(letters, font);
  LayOut(layout);
  return !HasNoGlyph(layout.glyphRuns());
}

// The font in the size of another, given in pixels or in points.
QFont SizedAs(QFont font, const QFont& size) {
  if (size.pixelSize() > 0)
    font.setPixelSize(size.pixelSize());
  else
    font.setPointSizeF(size.pointSizeF());
  return font;
}

// The fonts tried for a letter the font lacks, best first: the font upright, then in the
// regular weight, where the toolkit merges fonts of those styles; then the application's font;
// then each installed family alone, in the font's style and upright.
std::vector<QFont> Candidates(const QFont& font) {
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
  for (const QString& family : QFontDatabase::families()) {
    QFont alone = font;
    alone.setFamilies({family});
    alone.setStyleStrategy(QFont::NoFontMerging);
    add(alone);
    add(regular(alone));
  }
  return fonts;
}

// The font each run of letters falls back to, decided once for each font; the log of letters
// no font holds and the texts it named.
std::mutex fallbackLock;
std::map<QString, std::optional<QFont>> fallbacks;  // by the font's key and the letters
std::function<bool(const std::string&)> undrawnLog;
std::set<QString> namedTexts;

// The fallback is decided for a font at one size, whatever size it is drawn in.
QString KeyOf(const QFont& font, const QString& letters) {
  QFont sized = font;
  sized.setPixelSize(12);
  return sized.key() + QChar(0x1f) + letters;
}

std::optional<QFont> FallbackFor(const QFont& font, const QString& letters) {
  const QString key = KeyOf(font, letters);
  {
    const std::lock_guard<std::mutex> held(fallbackLock);
    if (const auto found = fallbacks.find(key); found != fallbacks.end()) {
      if (!found->second) return std::nullopt;
      return SizedAs(*found->second, font);
    }
  }
  std::optional<QFont> chosen;
  for (const QFont& candidate : Candidates(font))
    if (Draws(candidate, letters)) {
      chosen = candidate;
      break;
    }
  const std::lock_guard<std::mutex> held(fallbackLock);
  fallbacks[key] = chosen;
  return chosen;
}

// The log is called unlocked: what it does may draw text again.
void NameUndrawn(const QString& text, const QString& letters) {
  std::function<bool(const std::string&)> log;
  {
    const std::lock_guard<std::mutex> held(fallbackLock);
    if (!undrawnLog || !namedTexts.insert(text).second) return;
    log = undrawnLog;
  }
  if (log(UndrawnLettersNote(text, letters))) return;
  const std::lock_guard<std::mutex> held(fallbackLock);
  namedTexts.erase(text);
}

// The formats that draw each letter of a laid-out text its font does not draw in another font;
// the letters no installed font holds go to `undrawn`.
QList<QTextLayout::FormatRange> FormatsOf(const QTextLayout& layout, const QString& text, const QFont& font, QString& undrawn) {
  QList<QTextLayout::FormatRange> formats;
  if (!HasNoGlyph(layout.glyphRuns()) && Holds(font, text)) return formats;
  for (const Cluster& c : Clusters(text)) {
    const QString letters = text.mid(c.from, c.length);
    if (!HasNoGlyph(layout.glyphRuns(c.from, c.length)) && Holds(font, letters)) continue;
    const std::optional<QFont> fallback = FallbackFor(font, letters);
    if (!fallback) {
      if (!undrawn.contains(letters)) undrawn += letters;
      continue;
    }
    QTextCharFormat format;
    format.setFont(*fallback, QTextCharFormat::FontPropertiesAll);
    if (!formats.isEmpty() && formats.back().start + formats.back().length == c.from && formats.back().format == format)
      formats.back().length += c.length;
    else
      formats.push_back({c.from, c.length, format});
  }
  if (!undrawn.isEmpty()) NameUndrawn(text, undrawn);
  return formats;
}

}  // namespace

FallbackText::FallbackText(const QString& text, const QFont& font, QPaintDevice* device) : layout_(text, font, device) {
  LayOut(layout_);
  const QList<QTextLayout::FormatRange> formats = FormatsOf(layout_, text, font, undrawn_);
  if (formats.isEmpty()) return;
  layout_.clearLayout();
  layout_.setFormats(formats);
  LayOut(layout_);
}

QList<QTextLayout::FormatRange> FallbackFormats(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  LayOut(layout);
  QString undrawn;
  return FormatsOf(layout, text, font, undrawn);
}

double FallbackText::Width() const { return layout_.lineCount() ? layout_.lineAt(0).horizontalAdvance() : 0; }

void FallbackText::Draw(QPainter& painter, QPointF baselineLeft) const {
  if (layout_.lineCount() == 0) return;
  layout_.draw(&painter, baselineLeft - QPointF(0, layout_.lineAt(0).ascent()));
}

void SetUndrawnLettersLog(std::function<bool(const std::string& note)> log) {
  const std::lock_guard<std::mutex> held(fallbackLock);
  undrawnLog = std::move(log);
  namedTexts.clear();
}

std::string UndrawnLettersNote(const QString& text, const QString& letters) {
  QStringList codes;
  for (const char32_t letter : letters.toUcs4())
    codes << QStringLiteral("U+%1").arg(static_cast<unsigned>(letter), 4, 16, QLatin1Char('0')).toUpper();
  return QStringLiteral("No installed font holds the letters %1 (%2) of the text \"%3\"; they are not drawn.\r\n")
      .arg(letters, codes.join(QLatin1Char(' ')), text)
      .toStdString();
}

}  // namespace draw
