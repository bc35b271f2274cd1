// The product pages: codes, texts, the duplicate refusal, removal, and no product of a product.
#include <gtest/gtest.h>

#include "wizard/InteractionsPage.h"
#include "wizard/PageList.h"
#include "project/tests/ReaderServices.h"

namespace {

using namespace gradwin::wizard;
using gradwin::Product;
using gradwin::ProjectDocument;

// Drives the product page without a window, against a project of three named variables. A test
// activates the page, which loads the products from the settings, then selects items and clicks as
// a user would. Additions and removals reach the settings once killActive runs, so the stored
// products are checked after it.
struct InteractionsProject {
  InteractionsProject() : doc(services.forDocument()) {
    doc.settings().nEnv = 3;
    doc.settings().envNames = {"Alt", "Slope", "Sand"};
  }
  // Must stay declared before doc: members are built in declaration order, and doc's constructor
  // takes what services hands out.
  fakes::Services services;
  ProjectDocument doc;
};

// Clears both lists first, since activation already leaves an item selected and Add should see
// just this pair.
void pick(InteractionsPage& page, int first, int second) {
  for (int list : {InteractionsPage::kFirst, InteractionsPage::kSecond})
    for (ListItem& item : page.control(list).items) item.selected = false;
  page.setSelected(InteractionsPage::kFirst, static_cast<std::size_t>(first), true);
  page.setSelected(InteractionsPage::kSecond, static_cast<std::size_t>(second), true);
  page.clicked(InteractionsPage::kAdd);
}

std::vector<std::string> products(const InteractionsPage& page) {
  std::vector<std::string> texts;
  for (const ListItem& item : page.control(InteractionsPage::kProducts).items) texts.push_back(item.text);
  return texts;
}

TEST(Interactions, CodesAndTextsOfProductsAndPowers) {
  // The code is (first + 1) * 10000 + second with zero-based indices, here 4 * 10000 + 2.
  EXPECT_EQ(encodeProduct(3, 2), 40002);
  EXPECT_EQ(decodeProduct(40002), (Product{3, 2}));
  InteractionsProject p;
  InteractionsPage page(p.doc, kEnvProducts);
  page.setActive();
  EXPECT_TRUE(page.control(InteractionsPage::kSecond).items[1].selected);
  pick(page, 0, 0);
  pick(page, 2, 1);
  // Numbering continues after the three variables, so the first product is 4.
  EXPECT_EQ(products(page), (std::vector<std::string>{"[  4] Alt*Alt", "[  5] Sand*Slope"}));
  EXPECT_EQ(page.control(InteractionsPage::kProducts).items[1].data, 30001);
  // The engine multiplies data columns only: a product is never offered as a factor.
  EXPECT_EQ(page.control(InteractionsPage::kFirst).items.size(), 3u);
  EXPECT_EQ(page.control(InteractionsPage::kSecond).items.size(), 3u);

  // The first pick is accepted; its repeat raises the single box expected below.
  pick(page, 0, 1);
  pick(page, 0, 1);
  ASSERT_EQ(p.services.boxes.shown.size(), 1u);
  EXPECT_EQ(p.services.boxes.shown[0].text, gradwin::numberedText("Such a product variable already defined", 0x1B01));
  EXPECT_EQ(p.services.boxes.shown[0].help, 3144);
  pick(page, 1, 0);  // the other order is another product
  page.killActive();
  EXPECT_EQ(p.doc.settings().envProducts, (std::vector<Product>{{0, 0}, {2, 1}, {0, 1}, {1, 0}}));
}

TEST(Interactions, StoredProductsOfProductsAreDroppedAndRemovalKeepsTheRest) {
  InteractionsProject p;
  // With three variables the valid indices are 0 to 2, so {3, 2} and {9, 0} are dropped.
  p.doc.settings().envProducts = {{0, 0}, {1, 1}, {3, 2}, {0, 2}, {9, 0}};
  InteractionsPage page(p.doc, kEnvProducts);
  page.setActive();
  EXPECT_EQ(products(page), (std::vector<std::string>{"[  4] Alt*Alt", "[  5] Slope*Slope", "[  6] Alt*Sand"}));
  // Deselected so that removal takes Slope*Slope alone.
  page.control(InteractionsPage::kProducts).items[0].selected = false;
  page.setSelected(InteractionsPage::kProducts, 1, true);
  page.clicked(InteractionsPage::kRemove);
  page.killActive();
  EXPECT_EQ(p.doc.settings().envProducts, (std::vector<Product>{{0, 0}, {0, 2}}));
}

}  // namespace
