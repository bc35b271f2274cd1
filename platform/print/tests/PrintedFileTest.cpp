// A printed PDF is saved as every file is: it replaces the chosen file, or the file a link to it
// names, only when whole; anything else leaves the earlier file and no temporary behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <filesystem>
#include <functional>
#include <string>

#include "print/PrintedFile.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace {

namespace fs = std::filesystem;

const std::string kEarlier = "%PDF-1.4 earlier\n%%EOF\n";

using Print = std::function<platform::Outcome(const std::string&)>;

Print writing(std::string text) {
  return [text](const std::string& path) {
    testfolder::write(path, text);
    return platform::Outcome::success();
  };
}

TEST(PrintedFile, APdfReplacesTheChosenFileOnlyWhenWhole) {
  const struct Case {
    const char* what;
    Print print;
    std::string reason;  // empty: the print is saved
  } cases[] = {
      {"a whole PDF", writing("%PDF-1.4 new\n%%EOF\n"), ""},
      {"a PDF without its trailer", writing("%PDF-1.4 cut sh"), "the file was not written whole"},
      {"nothing written", [](const std::string&) { return platform::Outcome::success(); }, "the file was not written whole"},
      {"a print that fails", [](const std::string&) { return platform::Outcome::failure("the printer cannot be opened"); },
       "the printer cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = testfolder::fresh();
    testfolder::write(folder / "paper.pdf", kEarlier);
    testfolder::write(folder / "thesis.pdf", kEarlier);
    fs::permissions(folder / "thesis.pdf", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("thesis.pdf", folder / "link.pdf");
    for (const char* chosen : {"paper.pdf", "link.pdf"}) {
      const platform::Outcome printed = platform::printPdfFile((folder / chosen).string(), c.print);
      EXPECT_EQ(static_cast<bool>(printed), c.reason.empty()) << chosen;
      EXPECT_EQ(printed.reason(), c.reason) << chosen;
    }
    const std::string expected = c.reason.empty() ? "%PDF-1.4 new\n%%EOF\n" : kEarlier;
    EXPECT_EQ(testfolder::read(folder / "paper.pdf"), expected);
    EXPECT_EQ(testfolder::read(folder / "thesis.pdf"), expected);
    EXPECT_EQ(fs::read_symlink(folder / "link.pdf"), "thesis.pdf");
    EXPECT_EQ(fs::status(folder / "thesis.pdf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "a temporary left behind";
  }
}

// A file that cannot be made is told with its reason, and the probe leaves no file of its own.
TEST(PrintedFile, AFileThatCannotBeMadeIsToldWithItsReason) {
  const fs::path folder = testfolder::own();
  const platform::Outcome unmade = platform::printPdfFile((folder / "missing" / "log.pdf").string(), writing(kEarlier));
  EXPECT_FALSE(unmade);
  EXPECT_EQ(unmade.reason(), "cannot create a temporary file beside it: No such file or directory");
  EXPECT_EQ(platform::printFileOpenReason((folder / "missing" / "log.pdf").string()), testfolder::systemText(ENOENT));
  EXPECT_EQ(platform::printFileOpenReason((folder / "log.pdf").string()), "the print engine could not open the file");
  EXPECT_TRUE(fs::is_empty(folder));
}

// A device is no file to print into: it is refused, naming its kind, and nothing is printed.
TEST(PrintedFile, ADeviceIsRefused) {
  bool printedAtAll = false;
  const platform::Outcome printed = platform::printPdfFile("/dev/null", [&printedAtAll](const std::string&) {
    printedAtAll = true;
    return platform::Outcome::success();
  });
  EXPECT_FALSE(printed);
  EXPECT_EQ(printed.reason(), "it is a character device, not a regular file");
  EXPECT_FALSE(printedAtAll);
}

}  // namespace
