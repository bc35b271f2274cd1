#pragma once
// "Interactions of ...": products of two data variables (or a variable with itself). The
// engine multiplies columns of the data file only, so a product is never offered as a factor.
// Lists 101 and 102 offer the factors, list 104 the products defined; Add (103) and Remove (105).
#include <vector>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

// A product's code as list items carry it: (first + 1) x 10000 + second.
int encodeProduct(int first, int second);
Product decodeProduct(int code);

class InteractionsPage : public WizardPage {
 public:
  enum Field : int { kFirst = 101, kSecond = 102, kAdd = 103, kProducts = 104, kRemove = 105 };

  InteractionsPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1234; }

 private:
  struct Variables {
    int count;
    const std::vector<std::string>* names;
    std::vector<Product>* products;
  };
  Variables variables();
  std::string name(int variable);
  void showLists();
  void add();
  void remove();

  int n_ = 0;                       // data variables, as at the activation
  std::vector<Product> products_;   // the products being edited
};

}  // namespace gradwin::wizard
