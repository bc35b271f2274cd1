// The text rules held to Unicode's own conformance data, as Debian's unicode-data package ships
// it (scripts/install-deps.sh installs it).
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/TextLetters.h"
#include "text/tests/Utf16Letters.h"

namespace platform {
namespace {

constexpr const char* kGraphemeBreakTest = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";
constexpr const char* kEastAsianWidth = "/usr/share/unicode/EastAsianWidth.txt";

// The lines of a data file, with the Unicode version its first line names ("# Name-15.0.0.txt").
struct DataFile {
  std::vector<std::string> lines;
  std::string version;
};

DataFile readDataFile(const char* path) {
  DataFile file;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) file.lines.push_back(line);
  if (!file.lines.empty()) {
    const std::string& first = file.lines.front();
    const std::size_t dash = first.rfind('-'), end = first.rfind(".txt");
    if (dash != std::string::npos && end != std::string::npos && end > dash) file.version = first.substr(dash + 1, end - dash - 1);
  }
  return file;
}

// The data file when it is there and of ICU's Unicode version: another version's data holds
// other rules than the library's.
bool usable(const DataFile& file, const char* path) {
  EXPECT_FALSE(file.lines.empty()) << path << " is missing: install the package unicode-data";
  UVersionInfo version;
  u_getUnicodeVersion(version);
  char icu[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, icu);
  const std::string ours = icu;  // "15.0" for the file's "15.0.0"
  return !file.lines.empty() && (file.version == ours || file.version.rfind(ours + ".", 0) == 0);
}

// Every line of Unicode's grapheme break test parts its text into the same whole letters, in
// UTF-8 and in UTF-16. A line's letters are hexadecimal, each break before a letter is ÷ and each
// join ×; a surrogate stands alone in UTF-16, and its lines are left out of UTF-8, which holds
// none.
TEST(UnicodeConformance, WholeLettersAreTheGraphemeClustersOfEveryTestLine) {
  const DataFile file = readDataFile(kGraphemeBreakTest);
  if (!usable(file, kGraphemeBreakTest)) GTEST_SKIP() << "unicode-data " << file.version << " is not ICU's version";
  std::size_t tested = 0;
  for (const std::string& line : file.lines) {
    const std::string rule = line.substr(0, line.find('#'));
    std::istringstream in(rule);
    std::u32string letters;
    std::vector<std::size_t> breaksBefore;  // the letters before each break
    for (std::string token; in >> token;) {
      if (token == "\xc3\xb7") breaksBefore.push_back(letters.size());
      else if (token != "\xc3\x97") letters += static_cast<char32_t>(std::stoul(token, nullptr, 16));
    }
    if (letters.empty()) continue;
    std::vector<std::size_t> unitOfLetter;
    const std::u16string units = utf16Of(letters, unitOfLetter);
    std::vector<std::size_t> expectedUnits;
    for (const std::size_t before : breaksBefore) expectedUnits.push_back(unitOfLetter[before]);
    ASSERT_EQ(wholeLetterStarts(units), expectedUnits) << line;
    bool surrogate = false;
    for (const char32_t c : letters) surrogate = surrogate || (c >= 0xD800 && c <= 0xDFFF);
    if (surrogate) continue;
    const std::string bytes = utf8Of(letters);
    const std::vector<std::size_t> starts = letterStarts(bytes);
    std::vector<std::size_t> expected;
    for (const std::size_t before : breaksBefore) expected.push_back(starts[before]);
    ASSERT_EQ(wholeLetterStarts(bytes), expected) << line;
    ++tested;
  }
  EXPECT_GT(tested, 500u);
}

// Every letter that Unicode's table of East Asian widths names takes its cells: two when wide or
// full-width, none when a mark drawn over or around its letter, a format character, a Hangul
// vowel or final written after its initial, or an emoji's skin tone (the comment of each line
// gives the category and the names), one when any other.
TEST(UnicodeConformance, CellsFollowTheEastAsianWidthOfEveryLetter) {
  const DataFile file = readDataFile(kEastAsianWidth);
  if (!usable(file, kEastAsianWidth)) GTEST_SKIP() << "unicode-data " << file.version << " is not ICU's version";
  std::size_t tested = 0;
  for (const std::string& line : file.lines) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t semicolon = line.find(';'), hash = line.find('#');
    if (semicolon == std::string::npos || hash == std::string::npos) continue;
    const std::string range = line.substr(0, semicolon);
    std::istringstream width(line.substr(semicolon + 1, hash - semicolon - 1));
    std::string value;
    width >> value;
    std::istringstream comment(line.substr(hash + 1));
    std::string category;
    comment >> category;
    const std::string names = line.substr(hash + 1);
    const std::size_t dots = range.find("..");
    const char32_t first = static_cast<char32_t>(std::stoul(range.substr(0, dots), nullptr, 16));
    const char32_t last = dots == std::string::npos ? first : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
    const bool none = category == "Mn" || category == "Me" || category == "Cf" ||
                      names.find("HANGUL JUNGSEONG") != std::string::npos ||
                      names.find("HANGUL JONGSEONG") != std::string::npos ||
                      names.find("EMOJI MODIFIER") != std::string::npos;
    const std::size_t cells = none ? 0 : (value == "W" || value == "F") ? 2 : 1;
    for (char32_t c = first; c <= last; ++c) {
      ASSERT_EQ(letterCells(c), cells) << std::hex << static_cast<unsigned>(c) << ": " << line;
      ++tested;
    }
  }
  EXPECT_GT(tested, 100000u);
}

}  // namespace
}  // namespace platform
