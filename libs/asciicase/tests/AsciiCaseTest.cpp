// ASCII letter case holds under a Turkish locale, where the C library pairs "i" with no "I".
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "asciicase/AsciiCase.h"
#include "testing/MadeLocale.h"

namespace {

TEST(AsciiCase, FoldsOnlyAsciiLettersUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  testfolder::UnderLocale under(turkish);
  ASSERT_TRUE(under.taken());
  ASSERT_NE(std::toupper('i'), 'I') << "the locale does not fold as a Turkish one does";

  struct Case {
    std::string text, upper, lower;
  } cases[] = {
      {"(i5,7f6.2)", "(I5,7F6.2)", "(i5,7f6.2)"},
      {"Valley_ENV.dTa", "VALLEY_ENV.DTA", "valley_env.dta"},
      {"Times New Roman", "TIMES NEW ROMAN", "times new roman"},
      // UTF-8 bytes stay as written: no letter of another script, nor the dotted or dotless i.
      {"\xc4\xb1\xc4\xb0 \xc3\xa9", "\xc4\xb1\xc4\xb0 \xc3\xa9", "\xc4\xb1\xc4\xb0 \xc3\xa9"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asciicase::upper(c.text), c.upper) << c.text;
    EXPECT_EQ(asciicase::lower(c.text), c.lower) << c.text;
    EXPECT_TRUE(asciicase::equal(c.upper, c.lower)) << c.text;
  }
  EXPECT_FALSE(asciicase::equal(".dta", ".dt"));
  EXPECT_FALSE(asciicase::equal("\xc4\xb1", "i"));
  EXPECT_TRUE(asciicase::startsWith("UNREGISTER", "unreg"));
  EXPECT_FALSE(asciicase::startsWith("un", "unreg"));
}

// The C library's case functions follow the locale a desktop program takes from its user: no
// source of the programs folds case with them (tests may, to show what a locale does).
TEST(AsciiCase, NoSourceFoldsCaseByTheLocale) {
  namespace fs = std::filesystem;
  static const std::regex fold(R"(\b(toupper|tolower|towupper|towlower|strcasecmp|strncasecmp)\s*\()");
  std::vector<std::string> found;
  for (const char* folder : {"reader", "engine", "libs", "platform", "examples", "frontend", "grapher", "tools", "bench", "fuzz"}) {
    if (!fs::exists(fs::path(GRADIX_SOURCE_DIR) / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GRADIX_SOURCE_DIR) / folder)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      if (path.string().find("/tests/") != std::string::npos) continue;
      std::ifstream in(path);
      int number = 0;
      for (std::string line; std::getline(in, line);)
        if (++number, std::regex_search(line, fold))
          found.push_back(path.lexically_relative(GRADIX_SOURCE_DIR).string() + ":" + std::to_string(number));
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
