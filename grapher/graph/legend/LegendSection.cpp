/*
 * Holds the items under one title and arranges them in rows or columns of at most itemsPerLine_.
 * Width and Height must follow the same steps as CreateObjects, because Legend sizes its frame and
 * spaces the sections by them. Title and items are measured with the section's attributes, so
 * SetAttributes has to run before the sizes mean anything.
 */
#include "graph/legend/LegendSection.h"

#include <algorithm>

#include "graph/archive/GraphObject.h"
#include "graph/objects/GrLabel.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

LegendSection::LegendSection() { attr_.fontSize = -1.0f; }

// Items are held by unique_ptr, so each is cloned and the copy shares none with its source.
LegendSection::LegendSection(const LegendSection& o)
    : layout(o.layout), title_(o.title_), attr_(o.attr_), itemsPerLine_(o.itemsPerLine_), titleWidth_(o.titleWidth_) {
  for (const auto& item : o.items_) items_.push_back(std::make_unique<LegendItem>(*item));
}

void LegendSection::SetTitle(const std::string& title) {
  title_ = title;
  titleWidth_ = LegendTextWidth(title_, attr_);
}

// Replaces the text attributes of the items present as well, so they do not keep a style of their
// own.
void LegendSection::SetAttributes(const ObjectAttributes& attr) {
  attr_ = attr;
  titleWidth_ = LegendTextWidth(title_, attr_);
  for (auto& item : items_) item->SetTextAttributes(attr_);
}

LegendItem* LegendSection::FindItem(int key) const {
  for (const auto& item : items_)
    if (item->key == key) return item.get();
  return nullptr;
}

// Does not look for the key; the caller does that with FindItem. The returned reference survives
// later additions, since the vector holds pointers and not the items themselves.
LegendItem& LegendSection::AddItem(int key, const std::string& text) {
  auto item = std::make_unique<LegendItem>();
  item->key = key;
  item->SetTextAttributes(attr_);
  item->SetText(text);
  items_.push_back(std::move(item));
  return *items_.back();
}

// Rounds up: 7 items at 3 per line give 6 / 3 + 1 = 3 lines. Height deals with an empty section
// before calling this.
int LegendSection::Lines() const { return (static_cast<int>(items_.size()) - 1) / itemsPerLine_ + 1; }

// In rows the item widths add up and the widest row counts; in columns the widest item of each
// column is added. Widths 3, 5 and 4 at two per line give max(8, 4) = 8 as rows and 5 + 4 = 9 as
// columns.
float LegendSection::Width() const {
  const int k = itemsPerLine_;
  float width = 0;
  if (layout == kTitledRows || layout == kUntitledRows) {
    for (std::size_t row = 0; row < items_.size(); row += static_cast<std::size_t>(k)) {
      float sum = 0;
      for (std::size_t i = row; i < std::min(items_.size(), row + k); ++i) sum += items_[i]->Width();
      width = std::max(width, sum);
    }
  } else {
    for (std::size_t column = 0; column < items_.size(); column += static_cast<std::size_t>(k)) {
      float widest = 0;
      for (std::size_t i = column; i < std::min(items_.size(), column + k); ++i)
        widest = std::max(widest, items_[i]->Width());
      width += widest;
    }
  }
  const float f = attr_.fontSize;
  if (layout == kTitledRows) width = std::max(width, 1.2f * f + TitleWidth("  "));
  // Items in titled columns are indented by two spaces, so the indent widens them but not the
  // title.
  if (layout == kTitledColumns) width = std::max(width + LegendTextWidth("  ", attr_), 1.2f * f + TitleWidth(""));
  return width;
}

float LegendSection::Height() const {
  if (items_.empty()) return 0;
  const float h = items_.front()->Height();
  const int n = static_cast<int>(items_.size());
  float height;
  if (layout == kTitledRows || layout == kUntitledRows)
    height = h * Lines();
  else
    height = Lines() > 1 ? h * itemsPerLine_ : h * n;
  if (layout == kTitledColumns || layout == kTitledRows) height += 2 * attr_.fontSize;
  return height;
}

void LegendSection::CreateObjects(ObjectIdSource* ids, CDiagrComposite& parent, float x, float y) {
  // Sorts items_ itself, so the key order outlasts the call and is what a later Serialize writes.
  // Being stable, the sort keeps equal keys in the order they were added.
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->key < b->key; });
  auto* section = new CDiagrComposite(title_.empty() ? "Legend Section" : "Section \"" + title_ + "\"", 0);
  const float f = attr_.fontSize;
  if ((layout == kTitledRows || layout == kTitledColumns) && !title_.empty()) {
    const std::string text = layout == kTitledRows ? "  " + title_ : title_;
    section->Add(std::make_unique<CGrLabel>(ids, Position(x, y - 0.5f * f), text, -1, attr_, draw::kAlignLeft,
                                            draw::kAlignTop, false));
  }
  // The title's space is taken even when the title is empty, matching what Height adds.
  if (layout == kTitledRows || layout == kTitledColumns) y -= 2 * f;
  if (layout == kTitledColumns) x += LegendTextWidth("  ", attr_);
  const std::size_t k = static_cast<std::size_t>(itemsPerLine_);
  const bool rows = layout == kTitledRows || layout == kUntitledRows;
  for (std::size_t line = 0; line < items_.size(); line += k) {
    float ix = x, iy = y, widest = 0;
    for (std::size_t i = line; i < std::min(items_.size(), line + k); ++i) {
      items_[i]->CreateObjects(ids, *section, ix, iy);
      if (rows)
        ix += items_[i]->Width();
      else
        iy -= items_[line]->Height();
      widest = std::max(widest, items_[i]->Width());
    }
    // Rows go down by one item height; columns go right by their widest item.
    if (rows)
      y -= items_[line]->Height();
    else
      x += widest;
  }
  parent.Add(section, true, true);
}

void LegendSection::Serialize(Archive& ar) {
  attr_.Serialize(ar);
  ar.Io(title_);
  ar.Io(layout);
  ar.Io(itemsPerLine_);
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(static_cast<int>(items_.size()));
    for (auto& item : items_) item->Serialize(ar);
    return;
  }
  // The value is a divisor in Lines and the loop step in Width and CreateObjects, where zero would
  // never end.
  itemsPerLine_ = std::max(1, itemsPerLine_);
  const std::int32_t n = ar.Read<std::int32_t>();
  // Checked before anything is built: with 2000 remaining, at most 4 items are accepted.
  if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining() / 500) throw ArchiveError("legend item count out of range");
  items_.clear();
  for (std::int32_t i = 0; i < n; ++i) {
    auto item = std::make_unique<LegendItem>();
    item->Serialize(ar);
    // Looks redundant but measures the text again, replacing the stored width with one from the
    // fonts at hand.
    item->SetTextAttributes(item->TextAttributes());
    items_.push_back(std::move(item));
  }
  // The title's width is not stored, so it is measured once title and attributes are read.
  titleWidth_ = LegendTextWidth(title_, attr_);
}

}  // namespace graph
