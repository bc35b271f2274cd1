/*
 * Checks that settings survive the store and the diagram settings file, and that damaged or
 * out-of-range content is refused or limited. The store tests plant hexadecimal text in a store
 * held in memory and load it; the file tests save a good file, alter its bytes and load it again.
 * Refused loads are compared with the default plot resolution of 40 to see that nothing was taken
 * over. Two sweeps flip one byte at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "graph/settings/DiagramSettingsFile.h"
#include "graph/settings/SettingsStorage.h"
#include "project/tests/RecordingMessages.h"
#include "testing/TempFolder.h"

namespace graph {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reports itself available, so a kUnreadable result comes from the text a test has planted in
// values.
struct MapStore : platform::SettingsStore {
  std::map<std::string, std::string> values;
  bool available() const override { return true; }
  std::optional<std::string> value(const std::string& name) const override {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void setValue(const std::string& name, const std::string& value) override { values[name] = value; }
};

// Takes the record by value because Serialize is not const and clears modified when it writes; the
// caller's flag survives. Equal bytes then stand for equality of all stored fields at once.
Bytes Stored(DiagramSettings settings) {
  grapher::Archive out;
  settings.Serialize(out);
  return out.Bytes();
}

std::string Hex(const Bytes& bytes) {
  std::string text;
  char two[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    text += two;
  }
  return text;
}

// The folder of this test's files, made afresh.
std::filesystem::path TestFolder() { return testfolder::make(); }

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening truncates what was there, and the temporary stream closes at the end of the statement,
// so a load that follows sees the whole new content.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Both ends count as inside. A NaN fails both comparisons and so counts as outside.
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// What the settings pages can show.
void ExpectInPageRanges(const DiagramSettings& s) {
  EXPECT_TRUE(s.plotResolution >= 5 && s.plotResolution <= 100);
  EXPECT_TRUE(s.flattenInfo.pointsPerSegment >= 2 && s.flattenInfo.pointsPerSegment <= 5);
  EXPECT_TRUE(Within(s.flattenInfo.tension, 0.01f, 10));
  EXPECT_TRUE(s.zeroSymbols >= 0 && s.zeroSymbols <= 2);
  EXPECT_TRUE(Within(s.plotArea.left, 0, 0.5f) && Within(s.plotArea.bottom, 0, 0.5f));
  EXPECT_TRUE(Within(s.plotArea.right, 0.5f, 1) && Within(s.plotArea.top, 0.5f, 1));
  EXPECT_TRUE(Within(s.vertAxisSpace, 0, 0.25f) && Within(s.horzAxisSpace, 0, 0.25f));
  EXPECT_TRUE(Within(s.symbolSizeMin, 0.0001f, 1) && Within(s.symbolSizeMax, 0.0001f, 1));
  EXPECT_TRUE(Within(s.outerTickLength, 0, 0.1f) && Within(s.innerTickLength, 0, 1));
  EXPECT_TRUE(s.glmOptions.degree >= 1 && s.glmOptions.degree <= 3);
  EXPECT_TRUE(Within(s.gamOptions.df1, 1, 6) && Within(s.gamOptions.df2, 1, 6));
  EXPECT_TRUE(Within(s.loessOptions.span, 0.01f, 10));
}

TEST(GlobalSettingsTest, DefaultsAndTheStore) {
  DiagramSettings s;
  EXPECT_EQ(s.plotArea, WorldRect(0.025f, 0.025f, 0.975f, 0.975f));
  EXPECT_EQ(s.zeroSymbols, 2);
  EXPECT_EQ(s.plotResolution, 40);
  EXPECT_EQ(s.legendPosition, 3);
  EXPECT_TRUE(s.flattenInfo.enabled);
  EXPECT_EQ(s.flattenInfo.pointsPerSegment, 3);

  MapStore store;
  DiagramSettings none;
  EXPECT_EQ(LoadGlobalSettings(store, none), StoredSettings::kMissing);
  s.modified = true;
  s.plotResolution = 77;
  s.gamOptions.df2 = 4.5f;
  s.loessOptions.degree = 2;
  s.glmOptions.entryThreshold = -1;
  s.background = 0x123456;
  s.showRescalingCoefs = 5;
  SaveGlobalSettings(s, store);
  EXPECT_FALSE(s.modified);
  // The stored form opens with the two version bytes, 01 01, hence four digits.
  EXPECT_EQ(store.values.at("Global").substr(0, 4), "0101");

  DiagramSettings back;
  // Set beforehand, so the false below shows that loading clears the flag rather than leaving the
  // default.
  back.modified = true;
  ASSERT_EQ(LoadGlobalSettings(store, back), StoredSettings::kLoaded);
  EXPECT_FALSE(back.modified);
  EXPECT_EQ(Stored(back), Stored(s));
  EXPECT_EQ(back.showRescalingCoefs, 5);

  // Set aside and back: every field returns, the GAM options too.
  DiagramSettings aside = back;
  back.gamOptions.df2 = 1;
  back.modified = true;
  back = aside;
  EXPECT_EQ(back.gamOptions.df2, 4.5f);
  EXPECT_FALSE(back.modified);
}

TEST(GlobalSettingsTest, OlderVersionAndStoredValuesOutOfRange) {
  DiagramSettings s;
  s.symbolDiameter = false;
  s.zeroSymbols = 7;  // not a choice of the page
  Bytes bytes = Stored(s);
  // Version 0x0100 lacks the diameter flag just before the smoothing (flag, tension, points).
  Bytes older = bytes;
  older[0] = 0x00;
  // Three four-byte words follow the flag, 12 bytes, so the flag's own word lies 16 to 12 bytes
  // before the end.
  older.erase(older.end() - 16, older.end() - 12);
  MapStore store;
  store.values["Global"] = Hex(older);
  DiagramSettings back;
  // The opposite of the expected result, so the load itself must set the flag when the form lacks
  // it.
  back.symbolDiameter = false;
  ASSERT_EQ(LoadGlobalSettings(store, back), StoredSettings::kLoaded);
  EXPECT_TRUE(back.symbolDiameter);
  // An unknown choice becomes 0, neither the nearest choice nor the default, which is 2.
  EXPECT_EQ(back.zeroSymbols, 0);

  s.zeroSymbols = 1;
  // Ranged numbers move to the nearer bound, 2000000 to 100 and -3 to 0, but a degree of 40 falls
  // to 1, not to the upper bound 3.
  s.plotResolution = 2000000;
  s.flattenInfo.tension = 1e20f;
  s.flattenInfo.pointsPerSegment = 900;
  s.vertAxisSpace = -3;
  s.plotArea.right = 7;
  s.gamOptions.df1 = 0.5f;
  s.glmOptions.degree = 40;
  store.values["Global"] = Hex(Stored(s));
  ASSERT_EQ(LoadGlobalSettings(store, back), StoredSettings::kLoaded);
  EXPECT_EQ(back.zeroSymbols, 1);
  EXPECT_EQ(back.plotResolution, 100);
  EXPECT_EQ(back.flattenInfo.tension, 10.0f);
  EXPECT_EQ(back.flattenInfo.pointsPerSegment, 5);
  EXPECT_EQ(back.vertAxisSpace, 0.0f);
  EXPECT_EQ(back.plotArea.right, 1.0f);
  EXPECT_EQ(back.gamOptions.df1, 1.0f);
  EXPECT_EQ(back.glmOptions.degree, 1);
}

// Five texts are refused: a single byte, characters that are not digits, an odd number of digits,
// a second version byte of 2, and a form without its last byte. The good form holds 60, so a
// partly loaded record would differ from 40.
TEST(GlobalSettingsTest, RefusedStoresLeaveTheSettings) {
  DiagramSettings changed;
  changed.plotResolution = 60;
  const Bytes good = Stored(changed);
  Bytes otherVersion = good;
  otherVersion[1] = 0x02;
  for (const std::string& text : {std::string("01"), std::string("zz01"), std::string("010"), Hex(otherVersion),
                                  Hex(Bytes(good.begin(), good.end() - 1))}) {
    MapStore store;
    store.values["Global"] = text;
    DiagramSettings s;
    EXPECT_EQ(LoadGlobalSettings(store, s), StoredSettings::kUnreadable) << text.substr(0, 8);
    EXPECT_EQ(s.plotResolution, 40);
  }
}

// Every byte of the settings' own fields, and a sample through the attribute table, damaged in
// turn: the load is refused or gives values the pages can show.
TEST(GlobalSettingsTest, DamagedStoreBytes) {
  const Bytes good = Stored(DiagramSettings{});
  grapher::Archive table;
  CDiagrAttributes().Serialize(table);
  // The form is two version bytes, then the attribute table, then the settings' own fields.
  const std::size_t tableEnd = 2 + table.Bytes().size();
  // Outside the table the step is one byte. Inside it is 4093, one more than a multiple of four,
  // so successive samples fall on different bytes of a four-byte word.
  for (std::size_t i = 0; i < good.size(); i += i < 2 || i >= tableEnd ? 1 : 4093) {
    Bytes damaged = good;
    damaged[i] ^= 0xFF;
    MapStore store;
    store.values["Global"] = Hex(damaged);
    DiagramSettings s;
    SCOPED_TRACE(i);
    if (LoadGlobalSettings(store, s) == StoredSettings::kLoaded) ExpectInPageRanges(s);
  }
}

class DiagramSettingsFileTest : public testing::Test {
 protected:
  // folder must stay declared before path, since members are initialised in that order and path is
  // built from it.
  std::filesystem::path folder = TestFolder();
  std::filesystem::path path = folder / "mine.gpo";
  ::RecordingMessages messages;
  void TearDown() override { std::filesystem::remove_all(folder); }
};

// Pins the layout: 32 characters of text, 32 zero bytes, the attribute table from offset 64, and
// the legend and diameter words at the end.
TEST_F(DiagramSettingsFileTest, HeaderAndLayout) {
  DiagramSettings s;
  s.modified = true;
  s.insertLegend = true;
  s.legendPosition = 6;
  s.symbolDiameter = false;
  ASSERT_TRUE(SaveDiagramSettings(path.string(), s, messages));
  // Unlike SaveGlobalSettings, writing a file leaves the modified flag set.
  EXPECT_TRUE(s.modified);
  const Bytes bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 64u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 32), "4.00\tGradPlot Diagram Settings\r\n");
  EXPECT_EQ(Bytes(bytes.begin() + 32, bytes.begin() + 64), Bytes(32, 0));
  // The insert flag, then the legend position, then the diameter flag end the file.
  EXPECT_EQ(Bytes(bytes.end() - 12, bytes.end()), (Bytes{1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));
  grapher::Archive table;
  CDiagrAttributes().Serialize(table);
  EXPECT_TRUE(std::equal(table.Bytes().begin(), table.Bytes().end(), bytes.begin() + 64));
}

TEST_F(DiagramSettingsFileTest, LoadReplacesOnlyTheDiagramPart) {
  DiagramSettings saved;
  saved.plotResolution = 22;
  saved.background = 0x00FF00;
  saved.zeroSymbols = 7;
  ASSERT_TRUE(SaveDiagramSettings(path.string(), saved, messages));

  DiagramSettings s;
  s.glmOptions.degree = 3;
  s.loessOptions.span = 2;
  s.banking45 = true;
  s.showModelSummary = false;
  ASSERT_TRUE(LoadDiagramSettings(path.string(), s, messages));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(s.plotResolution, 22);
  EXPECT_EQ(s.background, 0x00FF00u);
  EXPECT_EQ(s.zeroSymbols, 0);
  EXPECT_EQ(s.glmOptions.degree, 3);
  EXPECT_EQ(s.loessOptions.span, 2.0f);
  EXPECT_TRUE(s.banking45);
  EXPECT_FALSE(s.showModelSummary);
}

// Help 509 goes with a header that fails, including a file of 40 bytes that ends inside the
// 64-byte header, 510 with a body that ends early, and 511 with a file that cannot be opened. The
// good file holds 22, so 40 afterwards means that nothing was taken from it.
TEST_F(DiagramSettingsFileTest, RefusedFilesChangeNothing) {
  DiagramSettings saved;
  saved.plotResolution = 22;
  ASSERT_TRUE(SaveDiagramSettings(path.string(), saved, messages));
  const Bytes good = ReadFile(path);
  struct Case {
    Bytes bytes;
    std::string text;
    int helpId;
  };
  Bytes older = good;
  std::copy_n("3.10", 4, older.begin());
  Bytes foreign = good;
  // Offset 6 is the second letter of the program name, after the 4 version characters and the tab.
  foreign[6] = 'X';
  Bytes unterminated = good;
  // The text fills bytes 0 to 31, so byte 32 is the first zero after it.
  unterminated[32] = 'x';
  const std::vector<Case> cases = {
      {older, "Cannot open settings file " + path.string() + ":\r\n Different GPO format version (3.10)", 509},
      {foreign, "Cannot open settings file " + path.string() + ":\r\n Invalid file format", 509},
      {unterminated, "Cannot open settings file " + path.string() + ":\r\n Invalid file format", 509},
      {Bytes(good.begin(), good.begin() + 40),
       "Cannot open settings file " + path.string() + ":\r\n Invalid file format", 509},
      {Bytes(good.begin(), good.end() - 1),
       "Cannot read diagram settings from the specified file\r\nCannot read " + path.string() +
           ": the file is damaged or cut short",
       510}};
  for (const Case& c : cases) {
    WriteFile(path, c.bytes);
    messages.shown.clear();
    DiagramSettings s;
    EXPECT_FALSE(LoadDiagramSettings(path.string(), s, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.text);
    EXPECT_EQ(messages.shown[0].helpId, c.helpId);
    EXPECT_EQ(s.plotResolution, 40);
  }
  messages.shown.clear();
  DiagramSettings s;
  EXPECT_FALSE(LoadDiagramSettings((folder / "none.gpo").string(), s, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 511);
  EXPECT_EQ(messages.shown[0].text, "Cannot open the specified file with diagram settings\r\nCannot open " +
                                        (folder / "none.gpo").string() + ": No such file or directory");
}

TEST_F(DiagramSettingsFileTest, FailedSavesKeepTheOldFile) {
  DiagramSettings s;
  EXPECT_FALSE(SaveDiagramSettings((folder / "no" / "such.gpo").string(), s, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  // Each failure names the file and its reason under the message.
  const std::string unopened = "Cannot open the specified file with diagram setings\r\nCannot open " +
                               (folder / "no" / "such.gpo").string() + ": ";
  // Only the start is compared, so the wording of the reason is left open; the length check makes
  // sure there is one.
  EXPECT_EQ(messages.shown[0].text.rfind(unopened, 0), 0u) << messages.shown[0].text;
  EXPECT_GT(messages.shown[0].text.size(), unopened.size());
  // A folder in the file's place cannot be replaced: the save fails and the folder stays.
  std::filesystem::create_directory(path);
  std::ofstream(path / "kept") << "x";
  EXPECT_FALSE(SaveDiagramSettings(path.string(), s, messages));
  ASSERT_EQ(messages.shown.size(), 2u);
  const std::string unsaved = "Cannot write diagram settings to the specified file\r\nCannot save " + path.string() + ": ";
  EXPECT_EQ(messages.shown[1].text.rfind(unsaved, 0), 0u) << messages.shown[1].text;
  EXPECT_GT(messages.shown[1].text.size(), unsaved.size());
  EXPECT_EQ(messages.shown[1].helpId, 512);
  EXPECT_TRUE(std::filesystem::exists(path / "kept"));
  // The folder at path is the single entry, so the failed save left no other file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(DiagramSettingsFileTest, DamagedFileBytes) {
  DiagramSettings saved;
  ASSERT_TRUE(SaveDiagramSettings(path.string(), saved, messages));
  const Bytes good = ReadFile(path);
  grapher::Archive table;
  CDiagrAttributes().Serialize(table);
  const std::size_t tableEnd = 64 + table.Bytes().size();
  // The header takes 64 bytes here, in place of the store's two version bytes; the table and its
  // sampling are as in the store's sweep.
  for (std::size_t i = 0; i < good.size(); i += i < 64 || i >= tableEnd ? 1 : 4093) {
    Bytes damaged = good;
    damaged[i] ^= 0xFF;
    WriteFile(path, damaged);
    DiagramSettings s;
    SCOPED_TRACE(i);
    if (LoadDiagramSettings(path.string(), s, messages)) ExpectInPageRanges(s);
  }
}

}  // namespace
}  // namespace graph
