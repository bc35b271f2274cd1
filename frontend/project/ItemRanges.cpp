/*
 * Compares the item numbers held in the project record with the counts of its data files and words
 * an error for the first kind of item that has numbers out of range. A table pairs each kind with
 * its count, its message and a function that feeds the kind's lists to a collector. The collector
 * gathers the offending numbers, and the loop returns at the first kind that has some. A separate
 * helper removes repeated numbers from the record's plain index lists.
 */
#include "project/ItemRanges.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace gradwin {
namespace {

// The numbers (1-based, as the user wrote them) outside 1..count. Product factors and block
// variables may also name one of the products that follow the data variables: validation refuses
// those with messages of their own, so here they count as inside.
class Outside {
 public:
  Outside(int count, int products) : count_(count), products_(products) {}
  // Index 19 is the last of 20 items, so index 20 is reported as "21"; with a count of 0 every
  // number is outside.
  void check(int index) {
    if (index < 0 || index >= count_) add(std::to_string(index + 1));
  }
  void check(const std::vector<int>& list) {
    for (int index : list) check(index);
  }
  void check(const std::vector<ItemWeight>& weights) {
    for (const ItemWeight& w : weights) check(w.index);
  }
  // The pair is reported whole when either factor is out: indices 0 and 30 with 12 variables and 2
  // products give "1x31".
  void check(const std::vector<Product>& products) {
    for (const Product& p : products)
      if (!variableOrProduct(p.first) || !variableOrProduct(p.second))
        add(std::to_string(p.first + 1) + "x" + std::to_string(p.second + 1));
  }
  void checkBlocks(const std::vector<int>& blocks) {
    for (int index : blocks)
      if (!variableOrProduct(index)) add(std::to_string(index + 1));
  }
  bool any() const { return !numbers_.empty(); }
  std::string list() const {
    std::string text;
    for (const std::string& n : numbers_) text += (text.empty() ? "" : ", ") + n;
    return text;
  }

 private:
  // A number met in several lists, such as a sample both deleted and weighted, is named once,
  // where it was first met.
  void add(std::string number) {
    if (std::find(numbers_.begin(), numbers_.end(), number) == numbers_.end()) numbers_.push_back(std::move(number));
  }
  // With 10 variables and 2 products, indices 0 to 11 pass and 12 does not.
  bool variableOrProduct(int index) const { return index >= 0 && index < count_ + products_; }
  int count_;
  int products_;
  std::vector<std::string> numbers_;
};

struct Kind {
  const char* items;  // as the message names them
  int count;
  int products;
  const char* unit;
  const char* file;
  int number;
  std::function<void(Outside&)> gather;
};

}  // namespace

std::optional<ItemRangeError> firstItemsOutsideTheirFiles(const ProjectSettings& s) {
  const Kind kinds[] = {
      {"Sample", s.nSamples, 0, "samples", "species data", 5240,
       [&s](Outside& o) {
         o.check(s.delSamples);
         o.check(s.supplSamples);
         o.check(s.sampleWeights);
       }},
      {"Species", s.nSpecies, 0, "species", "species data", 5241,
       [&s](Outside& o) {
         o.check(s.delSpecies);
         o.check(s.supplSpecies);
         o.check(s.speciesWeights);
       }},
      {"Env.variable", s.nEnv, static_cast<int>(s.envProducts.size()), "variables", "environmental data", 5242,
       [&s](Outside& o) {
         o.check(s.delEnv);
         o.check(s.envProducts);
       }},
      {"Covariable", s.nCovar, static_cast<int>(s.covarProducts.size()), "covariables", "covariables data", 5243,
       [&s](Outside& o) {
         o.check(s.delCovar);
         o.check(s.covarProducts);
         o.checkBlocks(s.blockCovar);
       }},
      {"Passive variable", s.nSuppl, static_cast<int>(s.supplProducts.size()), "variables", "passive variables data", 5244,
       [&s](Outside& o) {
         o.check(s.delSuppl);
         o.check(s.supplProducts);
       }},
  };
  for (const Kind& kind : kinds) {
    Outside outside(kind.count, kind.products);
    kind.gather(outside);
    if (!outside.any()) continue;
    return ItemRangeError{std::string("Project error:\r\n") + kind.items + " number(s) " + outside.list() +
                              "\r\nnot in the " + kind.file + " (" + std::to_string(kind.count) + " " + kind.unit + ")",
                          kind.number};
  }
  return std::nullopt;
}

// Keeps the first copy and the order: 4, 2, 4, 7 becomes 4, 2, 7. The counts depend on this, since
// availableEnv subtracts the length of delEnv and a repeated number would be taken off twice.
void dropRepeatedItems(ProjectSettings& s) {
  for (std::vector<int>* list : {&s.delSamples, &s.delSpecies, &s.delEnv, &s.delCovar, &s.delSuppl, &s.supplSamples,
                                 &s.supplSpecies, &s.blockCovar}) {
    std::vector<int> unique;
    for (int index : *list)
      if (std::find(unique.begin(), unique.end(), index) == unique.end()) unique.push_back(index);
    *list = std::move(unique);
  }
}

}  // namespace gradwin
