#pragma once
// A diagram's legend: titled sections of items collected while a plot is built, laid out in
// columns (horizontal layout) or rows (vertical layout) and turned into a framed composite.

#include <memory>
#include <string>
#include <vector>

#include "graph/geometry/WorldRect.h"
#include "graph/legend/LegendSection.h"

namespace graph {

class Legend {
 public:
  // The fixed id of the composite a legend creates.
  static constexpr int kCompositeId = 0x1234CDEF;

  Legend() = default;
  Legend(const Legend&) = delete;
  Legend& operator=(const Legend&) = delete;

  bool SelectSection(const std::string& title);
  bool ResetCurrentSection() { current_ = -1; return true; }
  bool SetCurrentSection(int index) { current_ = index; return true; }
  int FindSection(const std::string& title) const;
  bool AddSymbolItem(int key, const ObjectAttributes& attr, const std::string& text);
  bool AddLineItem(int key, const ObjectAttributes& attr, const std::string& text);
  bool AddArrowItem(int key, const ObjectAttributes& attr, const std::string& text);
  bool AddAreaItem(int key, const ObjectAttributes& attr, const std::string& text);
  bool SetItemColor(int key, draw::ColorRef colour);
  bool SetAttributes(const ObjectAttributes& attr);
  // Sections and items per line are at least 1.
  bool SetLayout(int orientation, int sectionsPerLine, int sectionKind, int itemsPerLine);
  float CalcWidth() const;
  float CalcHeight() const;
  // Keeps the layout when the legend is at most that wide; else takes, of the numbers of
  // sections and items a line, the lowest layout that is (the narrowest when none is). True when
  // it fits.
  bool FitWidth(float most);
  int GetSectionCount() const { return static_cast<int>(sections_.size()); }
  int GetItemCount() const;
  void CopyTo(Legend& other) const;
  // Builds the "Legend" composite with its top-left corner at position and adds it to parent.
  bool CreateComposite(ObjectIdSource* ids, CDiagrComposite* parent, const Position& position,
                       const ObjectAttributes& frameAttributes);
  void Serialize(Archive& ar);

  const std::vector<std::unique_ptr<LegendSection>>& Sections() const { return sections_; }
  int Orientation() const { return orientation_; }
  int SectionsPerLine() const { return sectionsPerLine_; }
  WorldRect frame{0, 0, 0, 0};

 private:
  LegendSection* Current() const;
  // Adds or completes the item of a key in the current section.
  template <typename Slot>
  bool AddItem(int key, const std::string& text, Slot slot);
  // The sections that hold items (an empty one is left out whole), in lines of up to
  // sections-per-line.
  std::vector<std::vector<LegendSection*>> Lines() const;

  std::vector<std::unique_ptr<LegendSection>> sections_;
  int current_ = -1;
  int orientation_ = 1;
  int sectionsPerLine_ = 6;
  int compositeId_ = 0;
};

}  // namespace graph
