#include "log/LogPrintout.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"
#include "log/LogLines.h"
#include "print/PrinterOutput.h"

namespace gradwin {
namespace {

constexpr int kHeaderPoints = 10;

int pixelsForPoints(int points, int dotsPerInch) { return std::max(1, points * dotsPerInch / 72); }

}  // namespace

LogPrintout::LogPrintout(QString title, const std::string& logText, int printFontSize, std::time_t printTime)
    : title_(std::move(title)), printFontSize_(printFontSize), printTime_(printTime) {
  for (const auto line : logLines(logText)) lines_.emplace_back(line);
}

void LogPrintout::measure(QPrinter& printer) {
  printer.setFullPage(true);
  const int dpi = printer.logicalDpiY();
  bodyFont_ = platform::fixedPitchFont();
  bodyFont_.setPixelSize(pixelsForPoints(printFontSize_, dpi));
  bodyFont_.setWeight(QFont::Normal);
  headerFont_ = QFont();
  headerFont_.setPixelSize(pixelsForPoints(kHeaderPoints, dpi));
  headerFont_.setWeight(QFont::Bold);

  const QPageLayout page = printer.pageLayout();
  const QRect pixels = page.fullRectPixels(printer.resolution());
  const QRectF paper = page.fullRect(QPageLayout::Point);
  const QMarginsF margins = page.margins(QPageLayout::Point);
  metrics_.pageWidth = pixels.width();
  metrics_.pageHeight = pixels.height();
  metrics_.paperWidth = paper.width();
  metrics_.paperHeight = paper.height();
  metrics_.marginLeft = margins.left();
  metrics_.marginTop = margins.top();
  metrics_.marginRight = margins.right();
  metrics_.marginBottom = margins.bottom();
  metrics_.lineHeight = QFontMetrics(bodyFont_, &printer).lineSpacing();
  layout_ = layoutLogPages(metrics_, static_cast<int>(lines_.size()));
  printer.setFromTo(1, layout_.pageCount);
}

void LogPrintout::paintPage(QPainter& painter, int page) const {
  if (page < 1 || page > layout_.pageCount) return;
  const int h = metrics_.lineHeight;
  const FrameRect& f = layout_.frame;
  painter.save();
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(f.left + 1, f.top + 1), QPoint(f.right - 1, f.bottom - 1)));
  const QRect inner(QPoint(f.left + 2, f.top + 2), QPoint(f.right - 2, f.bottom - 2));
  painter.setClipRect(inner);

  const auto centred = [&](int top, const QString& text) {
    painter.drawText(QRect(inner.left(), top, inner.width(), 2 * h), Qt::AlignHCenter | Qt::AlignTop, text);
  };
  painter.setFont(headerFont_);
  centred(headerTop(inner.top(), h), platform::displayText(logHeaderText(platform::bytesOf(title_), printTime_)));

  // A line wider than the frame is clipped to it; the page goes on with the next line. The
  // lines start a character's width inside the frame, so their first letters stay clear of it.
  // Each line left to right, a name in a right-to-left script set apart from the numbers beside it.
  painter.setFont(bodyFont_);
  painter.setLayoutDirection(Qt::LeftToRight);
  const PageLines range = linesOfPage(layout_, page, static_cast<int>(lines_.size()));
  const QFontMetrics body(bodyFont_, painter.device());
  const int left = inner.left() + body.averageCharWidth();
  for (int line = range.first; line < range.end; ++line) {
    const std::string& text = lines_[static_cast<std::size_t>(line)];
    // Laid out in the font's pixels, which are the printer's: the toolkit scales the spacing that
    // keeps a letter to its cells once more for a printer's resolution.
    const draw::CellRow row(platform::isolatingRightToLeft(platform::displayText(text)), bodyFont_);
    row.Draw(painter, QPointF(left, bodyLineTop(inner.top(), h, line - range.first) + body.ascent()));
  }

  painter.setFont(headerFont_);
  centred(footerTop(inner.top(), h, layout_.linesPerPage), QString::fromStdString(logFooterText(page, layout_.pageCount)));
  painter.restore();
}

platform::Outcome LogPrintout::print(QPrinter& printer) {
  measure(printer);
  return platform::printPages(printer, [&](QPainter& painter) {
    for (int page = 1; page <= layout_.pageCount; ++page) {
      if (page > 1 && !printer.newPage()) return platform::Outcome::failure("a new page could not be started");
      paintPage(painter, page);
    }
    return platform::Outcome::success();
  });
}

}  // namespace gradwin
