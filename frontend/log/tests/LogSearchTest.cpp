#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "log/LogSearch.h"
#include "testing/MadeLocale.h"

namespace gradwin {

void PrintTo(const SearchMatch& match, std::ostream* out) { *out << "at " << match.at << ", " << match.length << " bytes"; }

namespace {

TEST(LogSearchTest, FindsFromAPositionWithOrWithoutCase) {
  const std::string text = "Axis 1 axis 2 AXIS 3";
  EXPECT_EQ(findNext(text, {"axis", false}, 0), (SearchMatch{0, 4}));
  EXPECT_EQ(findNext(text, {"axis", false}, 1), (SearchMatch{7, 4}));
  EXPECT_EQ(findNext(text, {"axis", true}, 0), (SearchMatch{7, 4}));
  EXPECT_EQ(findNext(text, {"axis", true}, 8), std::nullopt);
  EXPECT_EQ(findNext(text, {"", false}, 0), std::nullopt);
}

// Without "Match case" letters pair as Unicode folds them, and a match holds whole characters:
// its length is the text's, which folding may make differ from what was typed.
TEST(LogSearchTest, FoldsCaseByUnicodeOverWholeCharacters) {
  struct Case {
    const char* text;
    const char* what;
    std::optional<SearchMatch> found;
  } cases[] = {
      {"Stra\xc3\x9f" "e 3", "STRASSE", SearchMatch{0, 7}},
      {"x \xef\xac\x81" "eld", "FIELD", SearchMatch{2, 6}},                        // the ligature fi
      {"\xc3\x89T\xc3\x89 0.5", "\xc3\xa9t\xc3\xa9", SearchMatch{0, 5}},           // ÉTÉ for été
      {"\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x82", "\xce\xa3\xce\x9f\xce\xa6\xce\x9f\xce\xa3", SearchMatch{0, 10}},  // σοφος
      {"\xd0\x9c\xd0\x9e\xd0\xa5 1", "\xd0\xbc\xd0\xbe\xd1\x85", SearchMatch{0, 6}},  // МОХ for мох
      {"H\xf6he 2", "h\xf6HE", SearchMatch{0, 4}},  // an older file's Latin-1 byte matches itself
      {"Ma\xc3\x9f" "e", "s", std::nullopt},        // no half of the ß, which folds to ss
      {"\xc4\xb0nek", "i", std::nullopt},           // nor of the İ, which folds to i and a dot
      {"\xc4\xb1rmak", "IRMAK", std::nullopt},      // the dotless ı is no i
  };
  for (const Case& c : cases) EXPECT_EQ(findNext(c.text, {c.what, false}, 0), c.found) << c.text << " / " << c.what;
  EXPECT_EQ(findNext("Stra\xc3\x9f" "e", {"STRASSE", true}, 0), std::nullopt);
}

// The desktop programs take the user's locale; under a Turkish one the C library pairs "I" with
// the dotless "ı" and "i" with "İ", which Unicode's folding does not.
TEST(LogSearchTest, FoldsTheSameUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  ASSERT_TRUE(under.taken());
  ASSERT_NE(std::tolower('I'), 'i') << "the locale does not fold as a Turkish one does";
  EXPECT_EQ(findNext("Species fit: istanbul", {"ISTANBUL", false}, 0), (SearchMatch{13, 8}));
  EXPECT_EQ(findNext("INERTIA 1.2", {"inertia", false}, 0), (SearchMatch{0, 7}));
}

TEST(LogSearchTest, ReplaceAllDoesNotRescanItsOwnReplacement) {
  std::string text = "aa-a";
  EXPECT_EQ(replaceAll(text, {"a", true}, "aa"), 3u);
  EXPECT_EQ(text, "aaaa-aa");
}

TEST(LogSearchTest, ReplaceAllReplacesEachMatchAsLongAsItIs) {
  std::string text = "\xef\xac\x81" "eld FIELD Field";
  EXPECT_EQ(replaceAll(text, {"field", false}, "plot"), 3u);
  EXPECT_EQ(text, "plot plot plot");
}

}  // namespace
}  // namespace gradwin
