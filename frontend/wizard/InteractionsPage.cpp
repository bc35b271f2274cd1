/*
 * Edits a working copy of the product list for environmental variables, covariables or
 * supplementary variables, chosen by the page id. Activation copies the valid stored products, Add
 * and Remove change the copy and rebuild the three lists, and leaving writes the copy back to the
 * settings. List rows run parallel to the variable numbers and to the working copy, so a selected
 * row serves directly as an index.
 */
#include "wizard/InteractionsPage.h"

#include <algorithm>
#include <cstdio>

#include "wizard/ItemPages.h"
#include "wizard/PageFlow.h"
#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

// The second factor must stay below this base, or it would carry into the first.
constexpr int kCodeBase = 10000;

int selectedRow(const Control& list) {
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].selected) return static_cast<int>(i);
  return -1;
}

void selectRow(Control& list, std::size_t row) {
  for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i].selected = i == row;
}

}  // namespace

// Variables 0 and 2 give 1 x 10000 + 2 = 10002, and decoding gives 10002 / 10000 - 1 = 0 and 2
// again.
int encodeProduct(int first, int second) { return (first + 1) * kCodeBase + second; }

Product decodeProduct(int code) { return {code / kCodeBase - 1, code % kCodeBase}; }

InteractionsPage::InteractionsPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  controlHelp_ = {{101, 1032}, {102, 1033}, {103, 1034}, {104, 1035}, {105, 1036}};
}

InteractionsPage::Variables InteractionsPage::variables() {
  ProjectSettings& s = settings();
  if (id() == kEnvProducts) return {s.nEnv, &s.envNames, &s.envProducts};
  if (id() == kCovarProducts) return {s.nCovar, &s.covarNames, &s.covarProducts};
  // Any id other than the two above is taken as the supplementary variables.
  return {s.nSuppl, &s.supplNames, &s.supplProducts};
}

std::string InteractionsPage::name(int variable) {
  const auto* names = variables().names;
  const std::size_t i = static_cast<std::size_t>(variable);
  // The name list may be shorter than the variable count; such a variable is shown with its number
  // only.
  return i < names->size() ? (*names)[i] : std::string();
}

// The three lists: the data variables as factors, and the products.
void InteractionsPage::showLists() {
  Control& first = control(kFirst);
  Control& second = control(kSecond);
  Control& products = control(kProducts);
  // Clearing the items also loses their selections, so callers must select rows again after this
  // method.
  first.items.clear();
  products.items.clear();
  for (int i = 0; i < n_; ++i) first.items.push_back({i, itemLabel(i, name(i))});
  for (std::size_t m = 0; m < products_.size(); ++m) {
    const Product& p = products_[m];
    char number[16];
    // Products are numbered on from the data variables: with 5 variables the first product is [
    // 6].
    std::snprintf(number, sizeof number, "[%3i] ", n_ + static_cast<int>(m) + 1);
    products.items.push_back({encodeProduct(p.first, p.second), number + name(p.first) + "*" + name(p.second)});
  }
  second.items = first.items;
}

void InteractionsPage::setActive() {
  const Variables v = variables();
  n_ = std::max(v.count, 0);
  // The filtered copy reaches the settings only in killActive.
  products_.clear();
  // A stored product of anything but two data variables cannot be computed: it is dropped.
  for (const Product& p : *v.products)
    if (p.first >= 0 && p.second >= 0 && p.first < n_ && p.second < n_) products_.push_back(p);
  showLists();
  if (!products_.empty()) selectRow(control(kProducts), 0);
  selectRow(control(kFirst), 0);
  // With a single variable both factor lists select row 0, which offers its square. With none,
  // selectRow has no items to mark.
  selectRow(control(kSecond), n_ > 1 ? 1 : 0);
  buttons_ = kButtonBack | kButtonNext;
}

void InteractionsPage::clicked(int controlId) {
  if (controlId == kAdd) return add();
  if (controlId == kRemove) return remove();
  WizardPage::clicked(controlId);
}

void InteractionsPage::add() {
  const int firstRow = selectedRow(control(kFirst));
  const int secondRow = selectedRow(control(kSecond));
  // Without a selection in both factor lists, such as when there are no variables, Add does
  // nothing.
  if (firstRow < 0 || secondRow < 0) return;
  // The factor lists hold the data variables in order: a row is a variable number.
  const Product product{firstRow, secondRow};
  if (std::find(products_.begin(), products_.end(), product) != products_.end()) {
    if (boxes()) boxes()->showNumbered("Such a product variable already defined", kBoxInformation, 0x1B01, 3144);
    return;
  }
  products_.push_back(product);
  // Must be read before showLists rebuilds the list. The new product goes to the end, so the old
  // row still means the same product.
  const int productRow = selectedRow(control(kProducts));
  showLists();
  // The selections stay where they were.
  selectRow(control(kFirst), static_cast<std::size_t>(firstRow));
  selectRow(control(kSecond), static_cast<std::size_t>(secondRow));
  if (productRow >= 0) selectRow(control(kProducts), static_cast<std::size_t>(productRow));
}

void InteractionsPage::remove() {
  const int row = selectedRow(control(kProducts));
  if (row < 0) return;
  // The list is built from products_ in order, so the row is also the index to erase.
  products_.erase(products_.begin() + row);
  showLists();
  if (!products_.empty()) selectRow(control(kProducts), 0);
  selectRow(control(kFirst), 0);
  selectRow(control(kSecond), n_ > 1 ? 1 : 0);
}

bool InteractionsPage::killActive() {
  *variables().products = products_;
  return false;
}

int InteractionsPage::wizBack() { return nextEditingPage(id(), settings(), false); }

int InteractionsPage::wizNext() { return nextEditingPage(id(), settings(), true); }

}  // namespace gradwin::wizard
