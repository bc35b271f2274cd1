/*
 * Converts between a Qt page layout and a graph's page setup, which holds whole tenths of a
 * millimetre. The setup has no right or bottom margin, so the way back to Qt works them out.
 */
#include "draw/qt/PageLayout.h"

#include <QPageSize>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace draw {

namespace {
int Tenths(double millimetres) { return static_cast<int>(std::lround(millimetres * 10)); }
}  // namespace

PageSetup PageSetupFromLayout(const QPageLayout& layout) {
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
  PageSetup page;
  page.pageWidth = Tenths(paper.width());
  page.pageHeight = Tenths(paper.height());
  page.printableWidth = Tenths(printable.width());
  page.printableHeight = Tenths(printable.height());
  page.offsetX = Tenths(printable.left());
  page.offsetY = Tenths(printable.top());
  return page;
}

QPageLayout LayoutFromPageSetup(const PageSetup& page) {
  // QPageSize gets the upright size and the orientation turns it: 2970 by 2100 becomes 210 by 297
  // mm in landscape. A square page counts as portrait.
  const bool landscape = page.pageWidth > page.pageHeight;
  const double shorter = std::min(page.pageWidth, page.pageHeight) / 10.0;
  const double longer = std::max(page.pageWidth, page.pageHeight) / 10.0;
  const QPageSize size(QSizeF(shorter, longer), QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
  // The right margin is what the offset and the printable width leave: 2100 - 50 - 2000 gives 5
  // mm.
  const QMarginsF margins(page.offsetX / 10.0, page.offsetY / 10.0,
                          (page.pageWidth - page.offsetX - page.printableWidth) / 10.0,
                          (page.pageHeight - page.offsetY - page.printableHeight) / 10.0);
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                     QPageLayout::Millimeter);
}

}  // namespace draw
