// Every test program's start: GoogleTest's own, in folders of the program's own.
#include <gtest/gtest.h>

#include "testing/TempFolder.h"

int main(int argc, char** argv) {
  testfolder::provideOwnFolders();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
