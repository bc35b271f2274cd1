#pragma once
// A titled group of legend items laid out in rows or columns.

#include <memory>
#include <string>
#include <vector>

#include "graph/legend/LegendItem.h"

namespace graph {

class LegendSection {
 public:
  enum Layout { kTitledColumns = 0, kUntitledColumns = 1, kTitledRows = 2, kUntitledRows = 3 };

  LegendSection();
  LegendSection(const LegendSection& other);
  LegendSection& operator=(const LegendSection&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  const ObjectAttributes& Attributes() const { return attr_; }
  // The section and its items take the record; widths are measured again.
  void SetAttributes(const ObjectAttributes& attr);
  int layout = kTitledRows;
  // At least one item a line.
  void SetItemsPerLine(int n) { itemsPerLine_ = std::max(1, n); }

  const std::vector<std::unique_ptr<LegendItem>>& Items() const { return items_; }
  LegendItem* FindItem(int key) const;
  LegendItem& AddItem(int key, const std::string& text);

  float Width() const;
  // A section without items is 0 high.
  float Height() const;
  void CreateObjects(ObjectIdSource* ids, CDiagrComposite& parent, float x, float y);
  void Serialize(Archive& ar);

 private:
  int Lines() const;
  float TitleWidth(const std::string& prefix) const { return LegendTextWidth(prefix + title_, attr_); }

  std::string title_;
  ObjectAttributes attr_;
  int itemsPerLine_ = 4;
  float titleWidth_ = -1;
  std::vector<std::unique_ptr<LegendItem>> items_;
};

}  // namespace graph
