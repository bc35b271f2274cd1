#pragma once
// What the variable summaries show: the kind of any variable, and for a float variable its
// statistics, histogram and values with their item numbers.

#include <string>
#include <vector>

namespace grapher {

class CVarFloat;

// "Labels", "Factor", "Logical", "Index", "Values", or "Unknown" for any other kind.
const char* VariableKindText(int kind);

// The histogram bars inside a plot box, each from left to right and from top to bottom.
struct HistogramBar {
  int left, top, right, bottom;
};
std::vector<HistogramBar> HistogramBars(int left, int top, int right, int bottom, const std::vector<int>& counts);

class FloatVSummary {
 public:
  // The values of a variable with either the mask of its items (bytes of 1 for those present) or,
  // without a mask, their item numbers. The same variable a second time changes nothing.
  void SetInfo(const CVarFloat* variable, const std::string& name, const std::vector<unsigned char>* mask,
               const std::vector<int>* items);
  // Keeps the items (with their values) listed in `allowed`, unless none would remain.
  void RestrictToItems(const std::vector<int>& allowed);
  // The statistics and histogram of new values; false when nothing needed recomputing.
  bool Recompute();
  // IndicesHeader(itemType) + "\t<name>\n" then "<item>\t<value>\n" per value. Values here and
  // in the statistics are the shortest decimals that read back as the same value, in any units.
  std::string CopyText() const;

  int itemType = -1;  // whose numbers the items are: species 0 to supplementary variables 3, -1 unknown
  std::string name, size, kind;
  std::string mean, median, minimum, maximum, lowerQuartile, upperQuartile, deviation;
  std::vector<int> items;
  std::vector<float> values;
  float low = 0, high = 0;
  std::vector<int> bins;

 private:
  const CVarFloat* last_ = nullptr;
  bool recompute_ = false;
};

// The modal summary of a labels variable.
class LabelVSummary {
 public:
  // With a mask only labels whose mask byte is 1 are listed, by their own item number; without,
  // each label takes the item list's entry at its position. Entries beyond a short mask or item
  // list are not listed.
  void SetInfo(const std::vector<std::string>& labels, const std::string& name, int count,
               const std::vector<unsigned char>* mask, const std::vector<int>* items);
  const std::string& Name() const { return name_; }
  const std::string& CountText() const { return count_; }
  // "[%i] %s" per listed label.
  std::vector<std::string> Lines() const;
  // IndicesHeader of the item type set, then the item number and label per listed label.
  std::string CopyText() const;
  void SetItemType(int itemType) { itemType_ = itemType; }

 private:
  std::vector<std::pair<int, std::string>> listed_;
  std::string name_, count_;
  int itemType_ = -1;
};

}  // namespace grapher
