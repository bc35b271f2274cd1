/*
 * Reads the number marks from the C library's locale and keeps one set for the whole program,
 * which holds the defaults until it is replaced.
 */
#include "locale/NumberMarks.h"

#include <clocale>

namespace platform {
namespace {

NumberMarks& desktop() {
  static NumberMarks marks;
  return marks;
}

}  // namespace

NumberMarks currentNumberMarks() {
  // The marks are copied because a later setlocale may overwrite these strings.
  const std::lconv* conventions = std::localeconv();
  NumberMarks marks;
  if (conventions->decimal_point && *conventions->decimal_point) marks.decimal = conventions->decimal_point;
  if (conventions->thousands_sep) marks.group = conventions->thousands_sep;
  return marks;
}

const NumberMarks& desktopNumberMarks() { return desktop(); }

void setDesktopNumberMarks(const NumberMarks& marks) { desktop() = marks; }

}  // namespace platform
