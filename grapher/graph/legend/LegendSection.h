#pragma once
// A titled group of legend items laid out in rows or columns.

#include <memory>
#include <string>
#include <vector>

#include "graph/legend/LegendItem.h"

namespace graph {

class CLegendSection {
 public:
  enum Layout { kTitledColumns = 0, kUntitledColumns = 1, kTitledRows = 2, kUntitledRows = 3 };

  CLegendSection();
  CLegendSection(const CLegendSection& other);
  CLegendSection& operator=(const CLegendSection&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  const CAttributes& Attributes() const { return attr_; }
  // The section and its items take the record; widths are measured again.
  void SetAttributes(const CAttributes& attr);
  int layout = kTitledRows;
  // At least one item a line.
  void SetItemsPerLine(int n) { itemsPerLine_ = std::max(1, n); }

  const std::vector<std::unique_ptr<CLegendItem>>& Items() const { return items_; }
  CLegendItem* FindItem(int key) const;
  CLegendItem& AddItem(int key, const std::string& text);

  float Width() const;
  // A section without items is 0 high.
  float Height() const;
  void CreateObjects(CObjectIdSource* ids, CDiagrComposite& parent, float x, float y);
  void Serialize(Archive& ar);

 private:
  int Lines() const;
  float TitleWidth(const std::string& prefix) const { return LegendTextWidth(prefix + title_, attr_); }

  std::string title_;
  CAttributes attr_;
  int itemsPerLine_ = 4;
  float titleWidth_ = -1;
  std::vector<std::unique_ptr<CLegendItem>> items_;
};

}  // namespace graph
