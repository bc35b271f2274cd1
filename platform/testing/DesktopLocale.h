#pragma once
// For tests of what the readers of typed and pasted numbers do on a desktop of another language:
// the number marks that a program started under `language`'s locale finds (the locale made as
// MadeLocale makes it, so the machine need not have it) are the desktop's while the object
// lives; then the earlier ones are back. A machine that cannot make the locale keeps the earlier
// marks, and missing() says why, for the test to skip.
#include <optional>
#include <string>

#include "locale/NumberMarks.h"
#include "testing/MadeLocale.h"

namespace platformtest {

class DesktopLocale {
 public:
  explicit DesktopLocale(const std::string& language) : earlier_(platform::desktopNumberMarks()) {
    const testfolder::MadeLocale& made = testfolder::madeLocale(language);
    missing_ = made.missing;
    if (missing_) return;
    {
      const testfolder::UnderLocale under(made);
      marks_ = platform::currentNumberMarks();
    }
    platform::setDesktopNumberMarks(marks_);
  }
  ~DesktopLocale() { platform::setDesktopNumberMarks(earlier_); }
  DesktopLocale(const DesktopLocale&) = delete;
  DesktopLocale& operator=(const DesktopLocale&) = delete;

  const std::optional<std::string>& missing() const { return missing_; }
  const platform::NumberMarks& marks() const { return marks_; }

 private:
  platform::NumberMarks earlier_;
  platform::NumberMarks marks_;
  std::optional<std::string> missing_;
};

}  // namespace platformtest
