// The product pages: codes, texts, the duplicate refusal and removal with renumbering.
#include <gtest/gtest.h>

#include "InteractionsPage.h"
#include "PageList.h"
#include "ReaderServices.h"

namespace {

using namespace gradwin::wizard;
using gradwin::Product;
using gradwin::ProjectDocument;

struct Project {
  Project() : doc(services.forDocument()) {
    doc.settings().nEnv = 3;
    doc.settings().envNames = {"Alt", "Slope", "Sand"};
  }
  fakes::Services services;
  ProjectDocument doc;
};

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
  EXPECT_EQ(encodeProduct(3, 2), 40002);
  EXPECT_EQ(decodeProduct(40002), (Product{3, 2}));
  Project p;
  InteractionsPage page(p.doc, kEnvProducts);
  page.setActive();
  EXPECT_TRUE(page.control(InteractionsPage::kSecond).items[1].selected);
  pick(page, 0, 0);
  pick(page, 3, 2);
  EXPECT_EQ(products(page), (std::vector<std::string>{"[  4] Alt*Alt", "[  5] V4*Sand"}));
  EXPECT_EQ(page.control(InteractionsPage::kProducts).items[1].data, 40002);
  EXPECT_EQ(page.control(InteractionsPage::kFirst).items.size(), 5u);

  pick(page, 0, 1);
  pick(page, 0, 1);
  ASSERT_EQ(p.services.boxes.shown.size(), 1u);
  EXPECT_EQ(p.services.boxes.shown[0].text, gradwin::numberedText("Such a product variable already defined", 0x1B01));
  EXPECT_EQ(p.services.boxes.shown[0].help, 3144);
  pick(page, 1, 0);  // the other order is another product
  page.killActive();
  EXPECT_EQ(p.doc.settings().envProducts, (std::vector<Product>{{0, 0}, {3, 2}, {0, 1}, {1, 0}}));
}

TEST(Interactions, RemovingAProductRemovesItsDependantsAndRenumbersTheRest) {
  Project p;
  // [4] Alt*Alt, [5] Slope*Slope, [6] V4*Sand, [7] V5*Alt, [8] V7*V6
  p.doc.settings().envProducts = {{0, 0}, {1, 1}, {3, 2}, {4, 0}, {6, 5}, {9, 0}};  // the last names a later product
  InteractionsPage page(p.doc, kEnvProducts);
  page.setActive();
  ASSERT_EQ(products(page).size(), 5u);
  page.control(InteractionsPage::kProducts).items[0].selected = false;
  page.setSelected(InteractionsPage::kProducts, 0, true);  // Alt*Alt: V4*Sand and V7*V6 go with it
  page.clicked(InteractionsPage::kRemove);
  EXPECT_EQ(products(page), (std::vector<std::string>{"[  4] Slope*Slope", "[  5] V4*Alt"}));
  page.killActive();
  EXPECT_EQ(p.doc.settings().envProducts, (std::vector<Product>{{1, 1}, {3, 0}}));
}

}  // namespace
