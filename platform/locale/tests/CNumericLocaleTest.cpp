// Under a comma-decimal desktop locale a Qt program still reads and writes numbers with a
// decimal point, because it sets the C numeric locale right after making its application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <regex>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "locale/CNumericLocale.h"
#include "locale/NumberMarks.h"
#include "testing/MadeLocale.h"
#include "testing/OwnTestAlone.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCommaLocale = "de_DE.UTF-8";

TEST(CNumericLocale, NumbersKeepTheirPointUnderACommaDecimalDesktop) {
  const testfolder::MadeLocale& comma = testfolder::madeLocale("de_DE");
  if (comma.missing) GTEST_SKIP() << *comma.missing;
  // The application object takes the desktop's locale from the environment this sets.
  const testfolder::UnderLocale under(comma);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "locale_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  // The application object took the desktop's locale, as it does in every program.
  ASSERT_EQ(std::strtod("0.5", nullptr), 0.0) << "the desktop's decimal comma did not reach the C library";

  platform::useCNumericLocale();
  // The desktop's marks were noted before: a typed or pasted number is written its way.
  EXPECT_EQ(platform::desktopNumberMarks(), (platform::NumberMarks{",", "."}));
  platform::setDesktopNumberMarks({});
  EXPECT_EQ(std::strtod("0.5", nullptr), 0.5);
  EXPECT_EQ(std::atof("-1.25e2"), -125.0);
  double typed = 0.0;
  ASSERT_EQ(std::sscanf("0.75", "%lf", &typed), 1);
  EXPECT_EQ(typed, 0.75);
  char written[16];
  std::snprintf(written, sizeof written, "%.3f", 0.5);
  EXPECT_STREQ(written, "0.500");
  EXPECT_EQ(QLocale().toString(0.5), QStringLiteral("0.5"));
  // Texts keep the desktop's character set.
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), kCommaLocale);
}

// The statement that follows the one making the application object in each program's main().
std::map<std::string, std::string> statementsAfterTheApplication() {
  static const std::regex application(R"(\n\s*QApplication \w+\([^;]*\);\n\s*([^\n]*))");
  std::map<std::string, std::string> found;
  for (const char* folder : {"frontend", "grapher", "tools"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GRADIX_SOURCE_DIR) / folder)) {
      if (entry.path().filename() != "main.cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      std::smatch m;
      if (std::regex_search(source, m, application))
        found.emplace(entry.path().lexically_relative(GRADIX_SOURCE_DIR).string(), m[1].str());
    }
  return found;
}

// A user without root starts a program under a locale of the user's own folder (LOCPATH): the
// application object takes it from the environment, the libraries beside it make locale objects
// of it (as the C++ library's does here), and the program ends cleanly, the leak checker of a
// sanitized build included (the C library keeps its list of locale folders until the end).
TEST(CNumericLocale, DISABLED_StartUnderTheEnvironmentsLocale) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "locale_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), kCommaLocale);
  EXPECT_NE(std::locale("").name().find(kCommaLocale), std::string::npos);
}

TEST(CNumericLocale, AProgramStartsUnderALocaleOfTheUsersOwnFolder) {
  const testfolder::MadeLocale& comma = testfolder::madeLocale("de_DE");
  if (comma.missing) GTEST_SKIP() << *comma.missing;
  const std::vector<std::string> environment = testfolder::environmentWith(
      {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_MESSAGES", "LOCPATH"},
      {std::string("LANG=") + kCommaLocale, "LOCPATH=" + comma.folder.string()});
  EXPECT_EQ(testfolder::runOwnTestAlone("CNumericLocale.DISABLED_StartUnderTheEnvironmentsLocale", environment), 0);
}

TEST(CNumericLocale, EveryQtProgramSetsItRightAfterMakingItsApplication) {
  const std::map<std::string, std::string> programs = statementsAfterTheApplication();
  EXPECT_TRUE(programs.contains("frontend/app/main.cpp"));
  EXPECT_TRUE(programs.contains("grapher/app/main.cpp"));
  for (const auto& [program, statement] : programs)
    EXPECT_EQ(statement, "platform::useCNumericLocale();") << program;
}

}  // namespace
