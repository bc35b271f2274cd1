#pragma once
// Which pages the print preview shows (one or two side by side), its buttons' states and
// its page text.
#include <string>

namespace gradwin {

// The size of one preview page in a client area of the given size: 95 per cent of the
// client's height or width, whichever bounds it, in the printer page's proportions, so the
// whole page is always in view.
struct PreviewSize {
  int width = 0;
  int height = 0;
};
PreviewSize previewPageSize(int clientWidth, int clientHeight, int pageWidth, int pageHeight);

class PreviewPages {
 public:
  // `portrait`: the printer page is at least as tall as wide, so two pages fit side by side.
  PreviewPages(int pageCount, bool portrait) : pageCount_(pageCount < 1 ? 1 : pageCount), portrait_(portrait) {}

  void setPageCount(int pageCount);

  int first() const { return first_; }
  int last() const { return last_; }
  bool twoPages() const { return twoPages_; }

  bool canGoBack() const { return first_ > 1; }
  bool canGoOn() const { return last_ < pageCount_; }
  bool canShowTwo() const { return portrait_; }

  void back();
  void on();
  void showTwo();
  void showOne();

  // "Page %d - %d" for two different pages, else "Page %d".
  std::string pageText() const;

 private:
  int pageCount_;
  bool portrait_;
  int first_ = 1;
  int last_ = 1;
  bool twoPages_ = false;
};

}  // namespace gradwin
