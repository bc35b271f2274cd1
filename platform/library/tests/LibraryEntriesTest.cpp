/*
 * Checks that LibraryEntries keeps the first name it could not take and explains it, both for a
 * loaded library that lacks the entry and for one that did not load.
 */
#include <gtest/gtest.h>

#include "library/LibraryEntries.h"
#include "entries/graddat_api.h"

// The build puts libgraddatc.so beside the test program.
TEST(LibraryEntries, TakesEntriesBesideTheProgramAndRemembersTheFirstMissing) {
  platform::LibraryEntries library("libgraddatc.so");
  ASSERT_TRUE(library.isLoaded()) << library.loadError();
  EXPECT_NE(library.take<GradDatCEntry>("_GRADDAT"), nullptr);
  EXPECT_TRUE(library.complete());
  EXPECT_EQ(library.take<GradDatCEntry>("graddat"), nullptr);
  EXPECT_EQ(library.take<GradDatCEntry>("nothing"), nullptr);
  // A later success does not clear an earlier miss: complete() stays false, and "graddat", not
  // "nothing", is still the name reported.
  EXPECT_NE(library.take<GradDatCEntry>("_GRADDAT"), nullptr);
  EXPECT_FALSE(library.complete());
  EXPECT_EQ(library.missingEntry(), "graddat");
  EXPECT_EQ(library.whyMissing(), "it has no entry graddat");
}

TEST(LibraryEntries, ALibraryThatDoesNotLoadGivesItsLoadError) {
  platform::LibraryEntries library("libnothing-here.so");
  // Without a library the take misses even a name that the real one exports.
  EXPECT_EQ(library.take<GradDatCEntry>("_GRADDAT"), nullptr);
  EXPECT_FALSE(library.isLoaded());
  EXPECT_FALSE(library.complete());
  EXPECT_EQ(library.missingEntry(), "_GRADDAT");
  EXPECT_FALSE(library.loadError().empty());
  EXPECT_EQ(library.whyMissing(), library.loadError());
}
