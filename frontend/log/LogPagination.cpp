/*
 * Turns page metrics and a line count into lines per page, a page count and a frame, and gives the
 * text and position of each page's header, body lines and footer.
 */
#include "log/LogPagination.h"

#include <algorithm>
#include <cmath>

#include "log/LogTime.h"

namespace gradwin {
namespace {

// A header and a footer, each with an empty row above and below, as the three top functions at the
// end place them; both must change together.
constexpr int kHeaderAndFooterLines = 6;

int ratioOf(int size, double part, double whole) { return whole > 0 ? static_cast<int>(size * part / whole) : 0; }
int remainderOf(int size, double part, double whole) {
  return whole > 0 ? static_cast<int>((1.0 - part / whole) * size) : size;
}

}  // namespace

PageLayout layoutLogPages(const PageMetrics& m, int lineCount) {
  PageLayout layout;
  const int lineHeight = std::max(m.lineHeight, 1);
  const double marginShare = m.paperHeight > 0 ? (m.marginTop + m.marginBottom) / m.paperHeight : 0.0;
  const double usableHeight = std::floor((1.0 - marginShare) * m.pageHeight);
  // With a page height of 3000, margins of a tenth in all and lines of 50, 2700 / 50 = 54 rows
  // leave 48 for the body.
  const int lines = static_cast<int>(std::lround(usableHeight / lineHeight)) - kHeaderAndFooterLines;
  layout.linesPerPage = std::max(lines, 1);
  // Rounds up: at 48 lines a page, 48 lines take one page and 49 take two. An empty log still has
  // one.
  layout.pageCount = (std::max(lineCount, 1) - 1) / layout.linesPerPage + 1;
  layout.frame.left = ratioOf(m.pageWidth, m.marginLeft, m.paperWidth);
  layout.frame.top = ratioOf(m.pageHeight, m.marginTop, m.paperHeight);
  layout.frame.right = remainderOf(m.pageWidth, m.marginRight, m.paperWidth);
  layout.frame.bottom = remainderOf(m.pageHeight, m.marginBottom, m.paperHeight);
  return layout;
}

PageLines linesOfPage(const PageLayout& layout, int page, int lineCount) {
  if (page < 1 || page > layout.pageCount) return {};
  const int first = (page - 1) * layout.linesPerPage;
  // Both ends are held to lineCount, so the last page may be short.
  return {std::min(first, lineCount), std::min(first + layout.linesPerPage, lineCount)};
}

std::string logHeaderText(const std::string& title, std::time_t when) { return title + " : " + ctimeText(when); }

std::string logFooterText(int page, int pageCount) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

int headerTop(int top, int lineHeight) { return top + lineHeight; }
int bodyLineTop(int top, int lineHeight, int lineOnPage) { return top + 3 * lineHeight + lineOnPage * lineHeight; }
int footerTop(int top, int lineHeight, int linesPerPage) { return top + 3 * lineHeight + (linesPerPage + 1) * lineHeight; }

}  // namespace gradwin
