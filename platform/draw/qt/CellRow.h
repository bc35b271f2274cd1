#pragma once
// A row of a fixed-pitch table (a log line, a list of items) as it is shown: the blanks, digits
// and every letter the fixed-pitch font draws stay in that font, and each whole letter (a letter
// with its marks) that it does not draw is drawn in the font chosen for that letter alone; each
// stretch of the row (a name's letters in one font, a right-to-left name set apart) fills the
// cells its letters take in the table, so that every column begins at its cell in every row. A
// letter no installed font holds keeps its cells and is left out of the picture.
#include <QFont>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <QSyntaxHighlighter>
#include <QTextLayout>

class QPainter;
class QPaintDevice;

namespace draw {

// The formats over a row as shown (with the marks that set its names apart): for each whole
// letter the font does not draw, a font that holds it and the spacing that fills its cells.
QList<QTextLayout::FormatRange> CellFormats(const QString& row, const QFont& font, QPaintDevice* device = nullptr);

// A row laid out in one line, left to right, with those formats.
class CellRow {
 public:
  CellRow(const QString& row, const QFont& font, QPaintDevice* device = nullptr);
  CellRow(const CellRow&) = delete;
  CellRow& operator=(const CellRow&) = delete;

  // Draws the row from the left end of its base line.
  void Draw(QPainter& painter, QPointF baselineLeft) const;
  const QTextLayout& Layout() const { return layout_; }

 private:
  QTextLayout layout_;
};

// Gives each line of an editor's text the formats of its row, in the editor's font.
class CellRowHighlighter : public QSyntaxHighlighter {
 public:
  CellRowHighlighter(QTextDocument* document, const QFont& font);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QFont font_;
};

// Draws each item of a list as a row in the list's font, each the height of a line of that font.
class CellRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace draw
