#pragma once
// How a log is laid out in printed pages: a frame inside the margins, a header line, the
// body lines and a page footer, all from the page's metrics.
#include <ctime>
#include <string>

namespace gradwin {

struct PageMetrics {
  int pageWidth = 0;  // the printable page, device units
  int pageHeight = 0;
  double paperWidth = 0;  // the paper and its margins, in one unit of their own
  double paperHeight = 0;
  double marginLeft = 0;
  double marginTop = 0;
  double marginRight = 0;
  double marginBottom = 0;
  int lineHeight = 1;  // body font's line height, device units
};

struct FrameRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct PageLayout {
  int linesPerPage = 1;
  int pageCount = 1;
  FrameRect frame;
};

// Room for the header and the footer is kept; a page holds at least one line whatever the
// font and margins.
PageLayout layoutLogPages(const PageMetrics& metrics, int lineCount);

// The body lines [first, end) of a page (1-based), within the log's lineCount.
struct PageLines {
  int first = 0;
  int end = 0;
};
PageLines linesOfPage(const PageLayout& layout, int page, int lineCount);

std::string logHeaderText(const std::string& title, std::time_t when);
std::string logFooterText(int page, int pageCount);

// Tops of the text lines inside the drawn frame whose top is `top`.
int headerTop(int top, int lineHeight);
int bodyLineTop(int top, int lineHeight, int lineOnPage);
int footerTop(int top, int lineHeight, int linesPerPage);

}  // namespace gradwin
