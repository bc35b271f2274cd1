#include "PageLayout.h"

#include <QRectF>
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

}  // namespace draw
