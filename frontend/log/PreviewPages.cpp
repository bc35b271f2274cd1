/*
 * Fits a preview page into its client area and moves the range of shown pages, first_ to last_,
 * for the buttons and for a new page count.
 */
#include "log/PreviewPages.h"

#include <algorithm>

namespace gradwin {

PreviewSize previewPageSize(int clientWidth, int clientHeight, int pageWidth, int pageHeight) {
  if (pageWidth <= 0 || pageHeight <= 0) return {};
  // Bounded by the height when the client is relatively wider than the page, else by the width.
  if (static_cast<long>(clientHeight) * pageWidth < static_cast<long>(clientWidth) * pageHeight) {
    // A client of 1000 by 600 and a page of 2480 by 3508 come here: the height is 570 and the
    // width 402, rounded down.
    const int height = clientHeight * 95 / 100;
    return {static_cast<int>(static_cast<long>(height) * pageWidth / pageHeight), height};
  }
  const int width = clientWidth * 95 / 100;
  return {width, static_cast<int>(static_cast<long>(width) * pageHeight / pageWidth)};
}

void PreviewPages::setPageCount(int pageCount) {
  pageCount_ = std::max(pageCount, 1);
  // Both ends move by one shift, so a pair stays adjacent: page 5 alone becomes page 3 when 3
  // pages remain.
  const int shift = std::max(0, first_ - pageCount_);
  first_ -= shift;
  last_ -= shift;
}

void PreviewPages::back() {
  if (!canGoBack()) return;
  --first_;
  --last_;
}

void PreviewPages::on() {
  if (!canGoOn()) return;
  ++first_;
  ++last_;
}

void PreviewPages::showTwo() {
  if (twoPages_ || !canShowTwo()) return;
  twoPages_ = true;
  // The last page is paired with the one before it; a log of one page has none and gets last_ 2.
  if (first_ == pageCount_ && first_ >= 2) {
    first_ = pageCount_ - 1;
    last_ = pageCount_;
  } else {
    last_ = first_ + 1;
  }
}

void PreviewPages::showOne() {
  if (!twoPages_) return;
  twoPages_ = false;
  last_ = first_;
}

std::string PreviewPages::pageText() const {
  if (twoPages_ && first_ != last_) return "Page " + std::to_string(first_) + " - " + std::to_string(last_);
  return "Page " + std::to_string(first_);
}

}  // namespace gradwin
