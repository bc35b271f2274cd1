// The form tests run inside one application object that lives on main's stack, so that it is
// gone before the process's static objects are destroyed. As every program does, it reads and
// shows numbers in the C form whatever the user's locale (the desktop's number marks too, unless
// a test makes others), and as every test program it keeps its files in folders of its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "locale/CNumericLocale.h"
#include "locale/NumberMarks.h"
#include "testing/TempFolder.h"

int main(int argc, char** argv) {
  testfolder::provideOwnFolders();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  platform::setDesktopNumberMarks({});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
