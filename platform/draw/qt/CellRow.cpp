#include "draw/qt/CellRow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <algorithm>

#include "draw/qt/FallbackText.h"
#include "text/TextLetters.h"

namespace draw {
namespace {

// The format a range of the fallback gives the letter at `at`, if any.
const QTextLayout::FormatRange* FormatAt(const QList<QTextLayout::FormatRange>& formats, qsizetype at) {
  for (const QTextLayout::FormatRange& range : formats)
    if (at >= range.start && at < range.start + range.length) return &range;
  return nullptr;
}

}  // namespace

QList<QTextLayout::FormatRange> CellFormats(const QString& row, const QFont& font, QPaintDevice* device) {
  QList<QTextLayout::FormatRange> formats;
  if (std::all_of(row.begin(), row.end(), [](QChar c) { return c.unicode() < 0x80; })) return formats;
  const QList<QTextLayout::FormatRange> fallback = FallbackFormats(row, font);
  const QRawFont fixed = QRawFont::fromFont(font);
  const qreal cell = QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('0'));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, row);
  for (qsizetype from = 0, to; (to = finder.toNextBoundary()) > 0; from = to) {
    const QList<uint> letters = row.mid(from, to - from).toUcs4();
    bool inks = false, held = true;
    std::size_t cells = 0;
    for (const uint letter : letters) {
      if (!TakesInk(letter)) continue;
      inks = true;
      held = held && fixed.supportsCharacter(letter);
      cells += platform::letterCells(letter);
    }
    const QTextLayout::FormatRange* other = FormatAt(fallback, from);
    if (!inks || (held && !other)) continue;
    QTextCharFormat format = other ? other->format : QTextCharFormat();
    // The letter's advance laid out alone in its font: within a right-to-left run the line's
    // cursor places tell no letter's width.
    QTextLayout alone(row.mid(from, to - from), other ? other->format.font() : font, device);
    LayOutOneLine(alone);
    const qreal advance = alone.lineAt(0).horizontalAdvance();
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(static_cast<qreal>(cells) * cell - advance);
    formats.push_back({static_cast<int>(from), static_cast<int>(to - from), format});
  }
  return formats;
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
