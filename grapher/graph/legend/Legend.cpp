#include "graph/legend/Legend.h"

#include <algorithm>

#include "graph/archive/GraphObject.h"
#include "graph/objects/grplanar.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

namespace {
constexpr std::int32_t kVersionMark = 256;
}  // namespace

CLegendSection* CLegend::Current() const {
  return current_ >= 0 && current_ < GetSectionCount() ? sections_[static_cast<std::size_t>(current_)].get() : nullptr;
}

int CLegend::FindSection(const std::string& title) const {
  for (int i = 0; i < GetSectionCount(); ++i)
    if (sections_[static_cast<std::size_t>(i)]->Title() == title) return i;
  return -1;
}

bool CLegend::SelectSection(const std::string& title) {
  current_ = FindSection(title);
  if (current_ < 0) {
    auto section = std::make_unique<CLegendSection>();
    section->SetTitle(title);
    sections_.push_back(std::move(section));
    current_ = GetSectionCount() - 1;
  }
  return true;
}

template <typename Slot>
bool CLegend::AddItem(int key, const std::string& text, Slot slot) {
  CLegendSection* section = Current();
  if (!section) return true;
  CLegendItem* item = section->FindItem(key);
  if (!item) item = &section->AddItem(key, text);
  slot(*item);
  return true;
}

bool CLegend::AddSymbolItem(int key, const CAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](CLegendItem& item) {
    if (item.hasSymbol) return;  // the first attributes given for a kind stay
    item.hasSymbol = true;
    item.symbolAttr = attr;
  });
}

bool CLegend::AddLineItem(int key, const CAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](CLegendItem& item) {
    if (item.hasLine) return;  // the first attributes given for a kind stay
    item.hasLine = true;
    item.lineAttr = attr;
  });
}

bool CLegend::AddArrowItem(int key, const CAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](CLegendItem& item) {
    if (item.hasArrow) return;  // the first attributes given for a kind stay
    item.hasArrow = true;
    item.lineAttr = attr;
  });
}

bool CLegend::AddAreaItem(int key, const CAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](CLegendItem& item) {
    if (item.hasSwatch) return;  // the first attributes given for a kind stay
    item.hasSwatch = true;
    item.swatchAttr = attr;
  });
}

bool CLegend::SetItemColor(int key, draw::ColorRef colour) {
  CLegendSection* section = Current();
  CLegendItem* item = section ? section->FindItem(key) : nullptr;
  if (!item) return false;
  auto paint = [&](CAttributes& a) {
    a.drawColor.SetRGB(colour);
    a.fillColor.SetRGB(colour);
  };
  if (item->hasLine || item->hasArrow) paint(item->lineAttr);
  if (item->hasSwatch) paint(item->swatchAttr);
  if (item->hasSymbol) paint(item->symbolAttr);
  return item->hasLine || item->hasArrow || item->hasSwatch || item->hasSymbol;
}

bool CLegend::SetAttributes(const CAttributes& attr) {
  for (auto& section : sections_) section->SetAttributes(attr);
  return !sections_.empty();
}

bool CLegend::SetLayout(int orientation, int sectionsPerLine, int sectionKind, int itemsPerLine) {
  if (sections_.empty()) return false;
  orientation_ = orientation;
  sectionsPerLine_ = std::max(1, sectionsPerLine);
  for (auto& section : sections_) {
    section->layout = sectionKind;
    section->SetItemsPerLine(itemsPerLine);
  }
  return true;
}

std::vector<std::vector<CLegendSection*>> CLegend::Lines() const {
  std::vector<std::vector<CLegendSection*>> lines;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (i % static_cast<std::size_t>(sectionsPerLine_) == 0) lines.emplace_back();
    lines.back().push_back(sections_[i].get());
  }
  return lines;
}

float CLegend::CalcWidth() const {
  float width = 0;
  for (const auto& line : Lines()) {
    float part = 0;
    for (const CLegendSection* s : line)
      part = orientation_ == 1 ? std::max(part, s->Width()) : part + s->Width();
    width = orientation_ == 1 ? width + part : std::max(width, part);
  }
  return sections_.empty() ? width : width + 2 * sections_.front()->Attributes().fontSize;
}

float CLegend::CalcHeight() const {
  float height = 0;
  for (const auto& line : Lines()) {
    float part = 0;
    for (const CLegendSection* s : line)
      part = orientation_ == 1 ? part + s->Height() : std::max(part, s->Height());
    height = orientation_ == 1 ? std::max(height, part) : height + part;
  }
  return height;
}

int CLegend::GetItemCount() const {
  int n = 0;
  for (const auto& section : sections_) n += static_cast<int>(section->Items().size());
  return n;
}

void CLegend::CopyTo(CLegend& other) const {
  other.sections_.clear();
  for (const auto& section : sections_) other.sections_.push_back(std::make_unique<CLegendSection>(*section));
  other.compositeId_ = compositeId_;
  other.current_ = current_;
  other.orientation_ = orientation_;
  other.sectionsPerLine_ = sectionsPerLine_;
  other.frame = frame;
}

bool CLegend::CreateComposite(CObjectIdSource* ids, CDiagrComposite* parent, const CPosition& position,
                              const CAttributes& frameAttributes) {
  if (!parent || sections_.empty()) return false;
  const float width = CalcWidth();
  const float height = CalcHeight();
  const float m = sections_.front()->Attributes().fontSize;
  auto legend = std::make_unique<CDiagrComposite>("Legend", kCompositeId);
  auto frame = std::make_unique<CGrBar>(ids, CPosition(position.x, position.y - height), CSize1(width, height),
                                        frameAttributes);
  frame->SetSize(CSize1(width, height));  // the frame's record may carry a size of its own
  legend->Add(std::move(frame));
  auto* contents = new CDiagrComposite("Legend Contents", 0);
  float x = position.x + m;
  float y = position.y;
  for (const auto& line : Lines()) {
    float extent = 0;
    if (orientation_ == 1) {
      y = position.y;
      for (CLegendSection* s : line) {
        s->CreateObjects(ids, *contents, x, y);
        y -= s->Height();
        extent = std::max(extent, s->Width());
      }
      x += extent;
    } else {
      x = position.x + m;
      for (CLegendSection* s : line) {
        s->CreateObjects(ids, *contents, x, y);
        x += s->Width();
        extent = std::max(extent, s->Height());
      }
      y -= extent;
    }
  }
  contents->SetGroupLocked(true);
  contents->SetLockedAll(true);
  legend->Add(contents, true, true);
  legend->SetMovableAll(true);
  compositeId_ = legend->GetId();
  parent->Add(legend.release(), true, true);
  return true;
}

void CLegend::Serialize(Archive& ar) {
  ar.Io(compositeId_);
  ar.Io(current_);
  ar.Io(sectionsPerLine_);
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(kVersionMark);
    frame.Serialize(ar);
    ar.Write<std::int32_t>(orientation_);
    ar.Write<std::int32_t>(GetSectionCount());
    for (auto& section : sections_) section->Serialize(ar);
    return;
  }
  sectionsPerLine_ = std::max(1, sectionsPerLine_);
  const std::int32_t mark = ar.Read<std::int32_t>();
  if (mark == kVersionMark) {
    frame.Serialize(ar);
    orientation_ = ar.Read<std::int32_t>();
  } else {
    orientation_ = mark;  // an older file: no frame
  }
  const std::int32_t n = ar.Read<std::int32_t>();
  if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining() / 100) throw ArchiveError("legend section count out of range");
  sections_.clear();
  for (std::int32_t i = 0; i < n; ++i) {
    auto section = std::make_unique<CLegendSection>();
    section->Serialize(ar);
    section->SetAttributes(section->Attributes());
    sections_.push_back(std::move(section));
  }
}

}  // namespace graph
