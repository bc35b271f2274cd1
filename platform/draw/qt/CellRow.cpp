#include "draw/qt/CellRow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QPainter>
#include <QRawFont>
#include <QTextCharFormat>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/qt/FallbackText.h"
#include "text/TextLetters.h"

namespace draw {
namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068, kLeftToRightIsolate = 0x2066, kRightToLeftIsolate = 0x2067;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

// A whole letter of the row (a letter with its marks, by the text module's clusters): where it
// stands in the row's UTF-16 units, the cells it takes, the font it is drawn in and whether any
// font draws it at all.
struct RowLetter {
  int from, to;
  std::size_t cells;
  QFont face;
  bool drawn;
  bool tab;    // goes to the next tab stop, whatever its cells
  bool ascii;  // of ASCII alone, whose advances in the table's font are its cells
};

// A stretch of the row that is fitted to its cells as one: a right-to-left name set apart with
// its marks (its letters join and turn round within it), or whole letters of one font beside
// each other (a name's letters stay shaped together).
struct Unit {
  std::size_t first, end;  // clusters
  std::size_t cells;
  bool fitted;
};

// The table's font alone, for letters no face holds: each is its font's missing glyph, of one
// cell's advance, never a glyph of whatever face the toolkit would take as its last resort.
QFont Unmerged(QFont font) {
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

std::vector<RowLetter> RowLettersOf(const QString& row, const QFont& font) {
  const std::vector<qsizetype> starts = platform::wholeLetterUnits(row);
  std::vector<RowLetter> clusters;
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const int from = static_cast<int>(starts[k]);
    const int to = static_cast<int>(starts[k + 1]);
    const QString letters = row.mid(from, to - from);
    // The face is chosen by the letters that take ink alone, whatever joiner or mark of
    // direction goes with them.
    QString inked;
    for (const char32_t letter : letters.toUcs4())
      if (TakesInk(letter)) inked += QString::fromUcs4(&letter, 1);
    const bool plain = std::all_of(inked.begin(), inked.end(), [](QChar c) { return c.unicode() < 0x80; });
    const std::optional<QFont> face = plain ? std::optional<QFont>(font) : OwnFaceFor(font, inked);
    // The marks that set a name apart are only shown, never written: they take no cell.
    const bool mark = to - from == 1 && platform::isIsolateMark(row[from]);
    const std::size_t cells = mark ? 0 : platform::textColumns(letters.toStdString());
    const bool ascii = std::all_of(letters.begin(), letters.end(), [](QChar c) { return c.unicode() < 0x80; });
    clusters.push_back({from, to, cells, face.value_or(Unmerged(font)), face.has_value(), letters.contains(QLatin1Char('\t')), ascii});
  }
  return clusters;
}

// How many isolates a whole letter opens, less those it closes.
int IsolateDepthChange(const QString& row, const RowLetter& c) {
  int change = 0;
  for (int i = c.from; i < c.to; ++i) {
    const QChar letter = row[i];
    if (letter == QChar(kFirstStrongIsolate) || letter == QChar(kLeftToRightIsolate) || letter == QChar(kRightToLeftIsolate))
      ++change;
    else if (letter == QChar(kPopDirectionalIsolate))
      --change;
  }
  return change;
}

std::vector<Unit> UnitsOf(const QString& row, const std::vector<RowLetter>& clusters) {
  std::vector<Unit> units;
  for (std::size_t k = 0; k < clusters.size();) {
    std::size_t end = k + 1;
    if (int depth = IsolateDepthChange(row, clusters[k]); depth > 0) {
      for (; end < clusters.size() && depth > 0; ++end) depth += IsolateDepthChange(row, clusters[end]);
    } else if (!clusters[k].tab) {
      // A blank or mark beyond ASCII (an ideographic space, a thin one) may take another advance
      // in the font than its cells: it is fitted apart from the ASCII beside it.
      while (end < clusters.size() && IsolateDepthChange(row, clusters[end]) <= 0 && !clusters[end].tab &&
             clusters[end].face == clusters[k].face && clusters[end].drawn == clusters[k].drawn &&
             clusters[end].ascii == clusters[k].ascii)
        ++end;
    }
    std::size_t cells = 0;
    for (std::size_t i = k; i < end; ++i) cells += clusters[i].cells;
    units.push_back({k, end, cells, !clusters[k].tab});
    k = end;
  }
  return units;
}

// The formats of the row: each stretch of one font in that font, with the spacing given for its
// unit; the letters no font holds are left out of the picture, yet keep their cells.
QList<QTextLayout::FormatRange> FormatsWith(const std::vector<RowLetter>& clusters, const std::vector<Unit>& units,
                                            const std::vector<qreal>& spacing) {
  QList<QTextLayout::FormatRange> formats;
  for (std::size_t u = 0; u < units.size(); ++u)
    for (std::size_t k = units[u].first; k < units[u].end;) {
      std::size_t end = k + 1;
      while (end < units[u].end && clusters[end].face == clusters[k].face && clusters[end].drawn == clusters[k].drawn) ++end;
      QTextCharFormat format;
      format.setFont(clusters[k].face, QTextCharFormat::FontPropertiesAll);
      format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
      format.setFontLetterSpacing(spacing[u]);
      if (!clusters[k].drawn) format.setForeground(Qt::transparent);
      formats.push_back({clusters[k].from, clusters[end - 1].to - clusters[k].from, format});
      k = end;
    }
  return formats;
}

// The advance of each unit in the row laid out with those formats: a unit's edges are where the
// line's cursor stands before it and after it, both in the line's own direction.
std::vector<qreal> Advances(const QString& row, const QFont& font, QPaintDevice* device, const std::vector<RowLetter>& clusters,
                            const std::vector<Unit>& units, const std::vector<qreal>& spacing) {
  QTextLayout layout(row, font, device);
  layout.setFormats(FormatsWith(clusters, units, spacing));
  LayOutOneLine(layout);
  const QTextLine line = layout.lineAt(0);
  std::vector<qreal> advances;
  for (const Unit& u : units) advances.push_back(line.cursorToX(clusters[u.end - 1].to) - line.cursorToX(clusters[u.first].from));
  return advances;
}

}  // namespace

// The toolkit lays a stretch out in a font of its script (the blanks and digits beside a name
// too) and adds a letter spacing to each glyph cluster it shapes, which may be more than one for
// a whole letter: each unit is measured where it stands in the row, once plain and once with a
// spacing of one, and then given the spacing that fills its cells exactly.
QList<QTextLayout::FormatRange> CellFormats(const QString& row, const QFont& font, QPaintDevice* device) {
  if (std::all_of(row.begin(), row.end(), [](QChar c) { return c.unicode() < 0x80; })) return {};
  const std::vector<RowLetter> clusters = RowLettersOf(row, font);
  const std::vector<Unit> units = UnitsOf(row, clusters);
  const qreal cell = QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('0'));
  std::vector<qreal> spacing(units.size(), 0.0);
  const std::vector<qreal> plain = Advances(row, font, device, clusters, units, spacing);
  std::fill(spacing.begin(), spacing.end(), 1.0);
  const std::vector<qreal> spaced = Advances(row, font, device, clusters, units, spacing);
  for (std::size_t u = 0; u < units.size(); ++u) {
    const qreal glyphClusters = spaced[u] - plain[u];
    spacing[u] = units[u].fitted && glyphClusters > 0.5 ? (static_cast<qreal>(units[u].cells) * cell - plain[u]) / glyphClusters : 0.0;
  }
  return FormatsWith(clusters, units, spacing);
}

CellRow::CellRow(const QString& row, const QFont& font, QPaintDevice* device) : layout_(row, font, device) {
  layout_.setFormats(CellFormats(row, font, device));
  LayOutOneLine(layout_);
}

void CellRow::Draw(QPainter& painter, QPointF baselineLeft) const {
  layout_.draw(&painter, baselineLeft - QPointF(0, layout_.lineAt(0).ascent()));
}

CellRowHighlighter::CellRowHighlighter(QTextDocument* document, const QFont& font) : QSyntaxHighlighter(document), font_(font) {}

void CellRowHighlighter::highlightBlock(const QString& text) {
  for (const QTextLayout::FormatRange& range : CellFormats(text, font_)) setFormat(range.start, range.length, range.format);
}

void CellRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  item.text.clear();
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
  const QFontMetrics metrics(item.font, painter->device());
  painter->save();
  painter->setPen(item.palette.color(item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                     item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setClipRect(area);
  const CellRow row(text, item.font, painter->device());
  row.Draw(*painter, QPointF(area.left() + 2, area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent()));
  painter->restore();
}

QSize CellRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QFontMetrics metrics(item.font);
  return {static_cast<int>(CellRow(item.text, item.font).Layout().lineAt(0).naturalTextWidth()) + 6, metrics.height() + 2};
}

}  // namespace draw
