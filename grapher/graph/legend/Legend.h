#pragma once
// A diagram's legend: titled sections of items collected while a plot is built, laid out in
// columns (horizontal layout) or rows (vertical layout) and turned into a framed composite.

#include <memory>
#include <string>
#include <vector>

#include "graph/geometry/Rect.h"
#include "graph/legend/LegendSection.h"

namespace graph {

class CLegend {
 public:
  // The fixed id of the composite a legend creates.
  static constexpr int kCompositeId = 0x1234CDEF;

  CLegend() = default;
  CLegend(const CLegend&) = delete;
  CLegend& operator=(const CLegend&) = delete;

  bool SelectSection(const std::string& title);
  bool ResetCurrentSection() { current_ = -1; return true; }
  bool SetCurrentSection(int index) { current_ = index; return true; }
  int FindSection(const std::string& title) const;
  bool AddSymbolItem(int key, const CAttributes& attr, const std::string& text);
  bool AddLineItem(int key, const CAttributes& attr, const std::string& text);
  bool AddArrowItem(int key, const CAttributes& attr, const std::string& text);
  bool AddAreaItem(int key, const CAttributes& attr, const std::string& text);
  bool SetItemColor(int key, draw::ColorRef colour);
  bool SetAttributes(const CAttributes& attr);
  // Sections and items per line are at least 1.
  bool SetLayout(int orientation, int sectionsPerLine, int sectionKind, int itemsPerLine);
  float CalcWidth() const;
  float CalcHeight() const;
  int GetSectionCount() const { return static_cast<int>(sections_.size()); }
  int GetItemCount() const;
  void CopyTo(CLegend& other) const;
  // Builds the "Legend" composite with its top-left corner at position and adds it to parent.
  bool CreateComposite(CObjectIdSource* ids, CDiagrComposite* parent, const CPosition& position,
                       const CAttributes& frameAttributes);
  void Serialize(Archive& ar);

  const std::vector<std::unique_ptr<CLegendSection>>& Sections() const { return sections_; }
  int Orientation() const { return orientation_; }
  int SectionsPerLine() const { return sectionsPerLine_; }
  CRect1 frame{0, 0, 0, 0};

 private:
  CLegendSection* Current() const;
  // Adds or completes the item of a key in the current section.
  template <typename Slot>
  bool AddItem(int key, const std::string& text, Slot slot);
  // The sections in lines of up to sections-per-line.
  std::vector<std::vector<CLegendSection*>> Lines() const;

  std::vector<std::unique_ptr<CLegendSection>> sections_;
  int current_ = -1;
  int orientation_ = 1;
  int sectionsPerLine_ = 6;
  int compositeId_ = 0;
};

}  // namespace graph
