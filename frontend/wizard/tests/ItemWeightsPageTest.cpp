// The weight pages: what is listed and stored, "Add Items", and the clipboard import with its
// refusals.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "wizard/ItemWeightsPage.h"
#include "wizard/PageList.h"
#include "project/tests/ReaderServices.h"
#include "testing/DesktopLocale.h"

namespace {

using namespace gradwin::wizard;
using gradwin::ItemWeight;
using gradwin::ProjectDocument;

struct ItemWeightsProject {
  ItemWeightsProject() : doc(services.forDocument()) {
    doc.settings().nSamples = 4;
    doc.settings().sampleNames = {"a1", "a2", "a3", "a4"};
    doc.settings().speciesFile = "spe.dta";
  }
  fakes::Services services;
  ProjectDocument doc;
};

std::vector<std::string> listed(const ItemWeightsPage& page) {
  std::vector<std::string> texts;
  for (const ListItem& item : page.control(ItemWeightsPage::kWeights).items) texts.push_back(item.text);
  return texts;
}

// The samples' weights pasted on their page: what the box after the question says, and the
// weights stored as the page is left.
std::pair<std::string, std::vector<ItemWeight>> pastedWeights(const char* text) {
  ItemWeightsProject p;
  ItemWeightsPage page(p.doc, kWeightSamples);
  page.setActive();
  page.paste(std::string(text));
  page.killActive();
  const auto& shown = p.services.boxes.shown;
  return {shown.size() == 2 ? shown[1].text : "boxes shown: " + std::to_string(shown.size()), p.doc.settings().sampleWeights};
}

TEST(ItemWeights, ClipboardImport) {
  const std::string ok = "Weights successfully imported!";
  const struct {
    const char* what;
    const char* text;
    std::string message;
    std::vector<ItemWeight> stored;
  } cases[] = {
      // 1.00005 is no weight to the engine, 1.0001 one.
      {"two columns, later rows win", "3\t0.5\r\n\r\n3\t2\n1\t1.00005\n2\t1.0001\n", ok, {{1, 1.0001}, {2, 2}}},
      {"one column", "1\n2\n1\n0.25\n", ok, {{1, 2}, {3, 0.25}}},
      {"a three-column row after the first", "1\t3\n1\t2\t3\n", "Invalid data: there are more than\r\n2 columns in row 2!", {}},
      {"three columns first", "1\t2\t3\n", "Invalid data: there are more than\r\n2 columns in the first row!", {}},
      {"one row short", "1\n2\n3\n",
       "Invalid data: without indices, the number of rows\r\nmust be equal to number of samples, i.e. 4 rows!", {}},
      {"no second column", "1\t2\n3\n", "Invalid data: row 2 does not have two columns!", {}},
      {"empty index", "\t2\n", "Invalid data: the index in row 1 is empty!", {}},
      {"index out of range", "1\t2\n5\t1\n", "Invalid data: index value in row 2\r\nis outside of valid range (1 to 4)!", {}},
      {"empty weight", "1\t\n", "Invalid data: the weight value in row 1 is empty!", {}},
      {"letters", "1\t2\n2\tabc\n", "Invalid data: the weight value in row 2 is not a number!", {}},
      {"negative", "1\t-1\n", "Invalid data: the weight value in row 1 is negative!", {}},
      {"not a number", "1\t2\n2\tnan\n", "Invalid data: the weight value in row 2 is not a number!", {}},
      // A field is a number only as a whole, never the number it begins with.
      {"decimal comma", "1\t2\n2\t0,5\n",
       "Invalid data: the weight value in row 2 is not a number!\r\nPlease use a decimal point: 0.5, not 0,5.", {}},
      {"a unit", "1\t2 kg\n", "Invalid data: the weight value in row 1 is not a number!", {}},
      // A thousands separator is named, never advised into a decimal point (1.000 is 1); the
      // minus sign and no-break space of a spreadsheet's copy read as written.
      {"a thousands separator", "1\t2\n2\t1,000\n",
       "Invalid data: the weight value in row 2 is not a number!\r\n\"1,000\" looks like a number with a thousands "
       "separator: remove the separator.", {}},
      {"a copy's blanks", "2\xC2\xA0\t0.5\xC2\xA0\n", ok, {{1, 0.5}}},
      {"a copy's minus sign", "1\t\xE2\x88\x92" "1\n", "Invalid data: the weight value in row 1 is negative!", {}},
      {"a fraction of an index", "2.5\t2\n", "Invalid data: the index in row 1 is not a whole number!", {}},
      {"text after an index", "2 a\t2\n", "Invalid data: the index in row 1 is not a whole number!", {}},
      {"infinite", "1\t2\n2\tinf\n", "Invalid data: the weight value in row 2\r\nis outside of valid range (0 to 100)!", {}},
      {"above the largest weight", "150\n1\n1\n1\n",
       "Invalid data: the weight value in row 1\r\nis outside of valid range (0 to 100)!", {}},
      {"the largest weight", "100\n1\n1\n1\n", ok, {{0, 100}}},
      {"nothing", "\r\n\n", "Invalid format on the Clipboard!", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(pastedWeights(c.text), std::pair(c.message, c.stored)) << c.what;
  ItemWeightsProject p;
  ItemWeightsPage page(p.doc, kWeightSamples);
  page.setActive();
  p.services.boxes.answers = {gradwin::kButtonCancel};
  page.paste(std::string("1\t2\n"));
  page.paste(std::nullopt);
  EXPECT_EQ(p.services.boxes.shown.back().text, "Text format not available on Clipboard!");
  EXPECT_EQ(p.services.boxes.shown.size(), 3u);
}

// Where the desktop's point groups digits, a pasted column whose points may all group digits is
// refused naming both readings; a number that only a decimal point explains tells its column.
TEST(ItemWeights, APointThatMayGroupDigitsIsReadOnlyWhereItsColumnTells) {
  const platformtest::DesktopLocale desktop("de_DE");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  const struct {
    const char* text;
    std::string message;
    std::vector<ItemWeight> stored;
  } cases[] = {
      {"1\t1.500\n2\t2.250\n",
       "Invalid data: the weight value in row 1 could be read two ways:\r\n\"1.500\" could be 1.5 (a decimal point) or "
       "1500 (a point grouping digits, as this desktop writes numbers): write 1.5 or 1500.",
       {}},
      {"1\t1.500\n2\t0.5\n", "Weights successfully imported!", {{0, 1.5}, {1, 0.5}}},
      {"1.000\t2\n",
       "Invalid data: the index in row 1 could be read two ways:\r\n\"1.000\" could be 1 (a decimal point) or 1000 (a "
       "point grouping digits, as this desktop writes numbers): write 1 or 1000.",
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(pastedWeights(c.text), std::pair(c.message, c.stored)) << c.text;
}

TEST(ItemWeights, ListedAndStoredOnlyAwayFromOne) {
  ItemWeightsProject p;
  p.doc.settings().sampleWeights = {{0, 2.5}, {2, 0.5}, {9, 3}};
  p.doc.settings().delSamples = {2};
  ItemWeightsPage page(p.doc, kWeightSamples);
  page.setActive();
  EXPECT_EQ(page.control(ItemWeightsPage::kHeading).text, "WEIGHTED SAMPLES");
  // The deleted sample keeps its weight but is not listed; the entry beyond the samples is dropped.
  EXPECT_EQ(listed(page), (std::vector<std::string>{"[  1]       a1 2.5"}));

  auto dialog = page.startAdd();
  ASSERT_TRUE(dialog.has_value());
  ASSERT_EQ(dialog->items().items.size(), 3u);
  EXPECT_EQ(dialog->weightField().text, "0.1");
  dialog->items().items[2].selected = true;  // a4
  dialog->weightField().text = "200";
  EXPECT_FALSE(dialog->ok(&p.services.boxes));
  EXPECT_EQ(p.services.boxes.shown.back().text, "The value is not in range\r\n 0.011 to 100");
  dialog->weightField().text = "0.2";
  EXPECT_TRUE(dialog->ok(&p.services.boxes));
  page.finishAdd(*dialog);
  EXPECT_EQ(listed(page), (std::vector<std::string>{"[  1]       a1 2.5", "[  4]       a4 0.2"}));
  // A weight the engine takes for 1 is none; the one next to it is a weight, in full.
  for (const char* weight : {"1.00005", "1.0001"}) {
    dialog = page.startAdd();
    dialog->items().items[0].selected = true;  // a1
    dialog->weightField().text = weight;
    EXPECT_TRUE(dialog->ok(&p.services.boxes));
    page.finishAdd(*dialog);
  }
  EXPECT_EQ(listed(page), (std::vector<std::string>{"[  1]       a1 1.0001", "[  4]       a4 0.2"}));
  page.killActive();
  EXPECT_EQ(p.doc.settings().sampleWeights, (std::vector<ItemWeight>{{0, 1.0001}, {2, 0.5}, {3, 0.2}}));

  page.clicked(ItemWeightsPage::kClear);
  EXPECT_TRUE(listed(page).empty());
  page.killActive();
  EXPECT_TRUE(p.doc.settings().sampleWeights.empty());
}

TEST(ItemWeights, WorkingWeightsFollowTheDataFile) {
  ItemWeightsProject p;
  ItemWeightsPage page(p.doc, kWeightSamples);
  page.setActive();
  page.paste(std::string("4\t3\n"));
  page.killActive();
  // The species file is replaced with fewer samples: the weights start again from the project's.
  p.doc.settings().speciesFile = "other.dta";
  p.doc.settings().nSamples = 2;
  p.doc.settings().sampleWeights.clear();
  page.setActive();
  page.paste(std::string("2\t5\n"));
  page.killActive();
  EXPECT_EQ(p.doc.settings().sampleWeights, (std::vector<ItemWeight>{{1, 5}}));
}

}  // namespace
