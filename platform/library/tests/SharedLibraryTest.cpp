/*
 * Checks where a library is looked for and what is reported when it or its entry cannot be had.
 * The folder of GRADDATC_LIBRARY plays the program's folder in one test and the current folder in
 * another.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "library/ProgramFolder.h"
#include "library/SharedLibrary.h"
#include "entries/graddat_api.h"

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfTheRunningTest) {
  const fs::path folder = platform::programFolder();
  ASSERT_FALSE(folder.empty());
  // The test program's own file is looked for, so this depends on the executable keeping its name.
  EXPECT_TRUE(fs::exists(folder / "platform_library_tests"));
}

TEST(SharedLibrary, LoadsFromTheProgramFolderFirstAndFindsTheEntry) {
  const fs::path library(GRADDATC_LIBRARY);
  const platform::SharedLibrary loaded = platform::SharedLibrary::load("libgraddatc.so", library.parent_path());
  ASSERT_TRUE(loaded.isLoaded()) << loaded.error();
  EXPECT_NE(loaded.entry<GradDatCEntry>("_GRADDAT"), nullptr);
  EXPECT_EQ(loaded.entry<GradDatCEntry>("graddat"), nullptr);
  EXPECT_EQ(loaded.whyNoEntry("graddat"), "it has no entry graddat");
}

TEST(SharedLibrary, NeverLoadsFromTheCurrentFolder) {
  const fs::path library(GRADDATC_LIBRARY);
  const fs::path before = fs::current_path();
  fs::current_path(library.parent_path());
  // The empty program folder skips the first search step and leaves the loader's default places.
  const platform::SharedLibrary loaded = platform::SharedLibrary::load("libgraddatc.so", fs::path());
  // The current folder belongs to the whole process, so it is put back before the checks.
  fs::current_path(before);
  EXPECT_FALSE(loaded.isLoaded());
  EXPECT_FALSE(loaded.error().empty());
}

TEST(SharedLibrary, AMissingFileSaysWhy) {
  const platform::SharedLibrary loaded = platform::SharedLibrary::loadFile("/no/such/libnothing.so");
  EXPECT_FALSE(loaded.isLoaded());
  EXPECT_NE(loaded.error().find("libnothing.so"), std::string::npos);
  EXPECT_EQ(loaded.whyNoEntry("_GRADDAT"), loaded.error());
}
