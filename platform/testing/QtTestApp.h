#pragma once
// The application object that widget tests need, created on first use and offscreen, so the
// tests run without a display and, as the programs do, never depend on the user's locale; the
// desktop's number marks are the C form's unless a test makes others (DesktopLocale.h).
#include <QApplication>
#include <cstdlib>

#include "locale/CNumericLocale.h"
#include "locale/NumberMarks.h"

namespace platformtest {

inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* created = new QApplication(argc, argv);
    platform::useCNumericLocale();
    platform::setDesktopNumberMarks({});
    return created;
  }();
  return *app;
}

}  // namespace platformtest
