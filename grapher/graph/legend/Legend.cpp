/*
 * Collects keyed items into titled sections, measures and arranges the sections, and builds
 * diagram objects from them. SelectSection picks the section that the item calls then work on,
 * through current_. Attributes and layout go only to sections that exist at the time of the call,
 * so they are set after the sections are made. Lines groups the sections for measuring and for
 * drawing alike, which keeps the frame in step with its contents.
 */
#include "graph/legend/Legend.h"

#include <algorithm>
#include <optional>

#include "graph/archive/GraphObject.h"
#include "graph/objects/GrPlanar.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

namespace {
// Written where a file without a frame has its orientation, so Serialize can tell the two forms
// apart; an orientation must not take this value.
constexpr std::int32_t kVersionMark = 256;
}  // namespace

// SetCurrentSection stores its index unchecked, so the range is tested here; -1 or an index past
// the end gives null.
LegendSection* Legend::Current() const {
  return current_ >= 0 && current_ < GetSectionCount() ? sections_[static_cast<std::size_t>(current_)].get() : nullptr;
}

int Legend::FindSection(const std::string& title) const {
  for (int i = 0; i < GetSectionCount(); ++i)
    if (sections_[static_cast<std::size_t>(i)]->Title() == title) return i;
  return -1;
}

// An unknown title adds a section at the end and makes it current. That section has default
// attributes until SetAttributes is called again.
bool Legend::SelectSection(const std::string& title) {
  current_ = FindSection(title);
  if (current_ < 0) {
    auto section = std::make_unique<LegendSection>();
    section->SetTitle(title);
    sections_.push_back(std::move(section));
    current_ = GetSectionCount() - 1;
  }
  return true;
}

// Without a current section nothing is added, yet the result is still true. A key already present
// keeps its first text; slot then fills in one kind of graphic, so a single item can gather a
// symbol, a line and a swatch.
template <typename Slot>
bool Legend::AddItem(int key, const std::string& text, Slot slot) {
  LegendSection* section = Current();
  if (!section) return true;
  LegendItem* item = section->FindItem(key);
  if (!item) item = &section->AddItem(key, text);
  slot(*item);
  return true;
}

bool Legend::AddSymbolItem(int key, const ObjectAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](LegendItem& item) {
    if (item.hasSymbol) return;  // the first attributes given for a kind stay
    item.hasSymbol = true;
    item.symbolAttr = attr;
  });
}

bool Legend::AddLineItem(int key, const ObjectAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](LegendItem& item) {
    if (item.hasLine) return;  // the first attributes given for a kind stay
    item.hasLine = true;
    item.lineAttr = attr;
  });
}

// Arrows have no attributes of their own: they share lineAttr with lines, as they share one place
// in the drawn item.
bool Legend::AddArrowItem(int key, const ObjectAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](LegendItem& item) {
    if (item.hasArrow) return;  // the first attributes given for a kind stay
    item.hasArrow = true;
    item.lineAttr = attr;
  });
}

bool Legend::AddAreaItem(int key, const ObjectAttributes& attr, const std::string& text) {
  return AddItem(key, text, [&](LegendItem& item) {
    if (item.hasSwatch) return;  // the first attributes given for a kind stay
    item.hasSwatch = true;
    item.swatchAttr = attr;
  });
}

// Recolours only the kinds the item has, both outline and fill. False means there was no current
// section, no such key, or an item without graphics.
bool Legend::SetItemColor(int key, draw::ColorRef colour) {
  LegendSection* section = Current();
  LegendItem* item = section ? section->FindItem(key) : nullptr;
  if (!item) return false;
  auto paint = [&](ObjectAttributes& a) {
    a.drawColor.SetRGB(colour);
    a.fillColor.SetRGB(colour);
  };
  if (item->hasLine || item->hasArrow) paint(item->lineAttr);
  if (item->hasSwatch) paint(item->swatchAttr);
  if (item->hasSymbol) paint(item->symbolAttr);
  return item->hasLine || item->hasArrow || item->hasSwatch || item->hasSymbol;
}

bool Legend::SetAttributes(const ObjectAttributes& attr) {
  for (auto& section : sections_) section->SetAttributes(attr);
  return !sections_.empty();
}

// Without sections nothing is stored, not even the orientation.
bool Legend::SetLayout(int orientation, int sectionsPerLine, int sectionKind, int itemsPerLine) {
  if (sections_.empty()) return false;
  orientation_ = orientation;
  sectionsPerLine_ = std::max(1, sectionsPerLine);
  for (auto& section : sections_) {
    section->layout = sectionKind;
    section->SetItemsPerLine(itemsPerLine);
  }
  return true;
}

// Empty sections do not use up a place: with 2 per line and five sections of which one is empty,
// the result is two lines of two. The pointers stay owned by sections_ and hold only while those
// sections live.
std::vector<std::vector<LegendSection*>> Legend::Lines() const {
  std::vector<std::vector<LegendSection*>> lines;
  std::size_t laid = 0;
  for (const auto& section : sections_) {
    if (section->Items().empty()) continue;  // a heading over nothing would print over the next
    if (laid++ % static_cast<std::size_t>(sectionsPerLine_) == 0) lines.emplace_back();
    lines.back().push_back(section.get());
  }
  return lines;
}

// With orientation 1 a line is a column: its sections stack, so its width is the widest of them
// and the columns add up. Otherwise a line is a row, whose widths add up, and the widest row
// counts. The extra two font sizes are the side margins, taken from the first section.
float Legend::CalcWidth() const {
  float width = 0;
  for (const auto& line : Lines()) {
    float part = 0;
    for (const LegendSection* s : line)
      part = orientation_ == 1 ? std::max(part, s->Width()) : part + s->Width();
    width = orientation_ == 1 ? width + part : std::max(width, part);
  }
  return sections_.empty() ? width : width + 2 * sections_.front()->Attributes().fontSize;
}

// The mirror of CalcWidth: stacked heights add up and side-by-side ones take the maximum. No
// margin is added.
float Legend::CalcHeight() const {
  float height = 0;
  for (const auto& line : Lines()) {
    float part = 0;
    for (const LegendSection* s : line)
      part = orientation_ == 1 ? part + s->Height() : std::max(part, s->Height());
    height = orientation_ == 1 ? std::max(height, part) : height + part;
  }
  return height;
}

// Tries each pairing of sections per line and items per line by setting it on the legend and
// measuring. A fitting layout beats one that is too wide; among fitting ones the lower wins, among
// the others the narrower. For a limit of 10, layouts 12 wide, then 9 wide and 6 high, then 8 wide
// and 5 high end with the third. A tie keeps the earlier one.
bool Legend::FitWidth(float most) {
  if (sections_.empty() || CalcWidth() <= most) return !sections_.empty();
  // Starting at 1 lets the inner loop run even if the sections are empty, so best is set before it
  // is read.
  std::size_t items = 1;
  for (const auto& section : sections_) items = std::max(items, section->Items().size());
  struct Layout {
    int sections, items;
    float width, height;
  };
  std::optional<Layout> best;
  for (int k = 1; k <= GetSectionCount(); ++k)
    for (int n = 1; n <= static_cast<int>(items); ++n) {
      sectionsPerLine_ = k;
      for (auto& section : sections_) section->SetItemsPerLine(n);
      const Layout tried{k, n, CalcWidth(), CalcHeight()};
      const bool fits = tried.width <= most;
      const bool better = !best || (fits && (best->width > most || tried.height < best->height)) ||
                          (!fits && best->width > most && tried.width < best->width);
      if (better) best = tried;
    }
  // The trials left the last pairing in place, so the chosen one has to be put back.
  sectionsPerLine_ = best->sections;
  for (auto& section : sections_) section->SetItemsPerLine(best->items);
  return best->width <= most;
}

int Legend::GetItemCount() const {
  int n = 0;
  for (const auto& section : sections_) n += static_cast<int>(section->Items().size());
  return n;
}

// Sections are copied deeply. The target must be another legend, because its sections are cleared
// before the copying starts.
void Legend::CopyTo(Legend& other) const {
  other.sections_.clear();
  for (const auto& section : sections_) other.sections_.push_back(std::make_unique<LegendSection>(*section));
  other.compositeId_ = compositeId_;
  other.current_ = current_;
  other.orientation_ = orientation_;
  other.sectionsPerLine_ = sectionsPerLine_;
  other.frame = frame;
}

// Returns false before building anything when there is no parent or no section with items.
bool Legend::CreateComposite(ObjectIdSource* ids, CDiagrComposite* parent, const Position& position,
                              const ObjectAttributes& frameAttributes) {
  const std::vector<std::vector<LegendSection*>> lines = Lines();
  if (!parent || lines.empty()) return false;
  const float width = CalcWidth();
  const float height = CalcHeight();
  const float m = sections_.front()->Attributes().fontSize;
  auto legend = std::make_unique<CDiagrComposite>("Legend", kCompositeId);
  // The bar is placed by its lower-left corner, hence the height taken off the top-left position.
  auto frame = std::make_unique<CGrBar>(ids, Position(position.x, position.y - height), WorldSize(width, height),
                                        frameAttributes);
  frame->SetSize(WorldSize(width, height));  // the frame's record may carry a size of its own
  legend->Add(std::move(frame));
  auto* contents = new CDiagrComposite("Legend Contents", 0);
  float x = position.x + m;
  float y = position.y;
  for (const auto& line : lines) {
    float extent = 0;
    // Columns restart at the top and move right by the widest section; rows restart at the left
    // margin and move down by the tallest.
    if (orientation_ == 1) {
      y = position.y;
      for (LegendSection* s : line) {
        s->CreateObjects(ids, *contents, x, y);
        y -= s->Height();
        extent = std::max(extent, s->Width());
      }
      x += extent;
    } else {
      x = position.x + m;
      for (LegendSection* s : line) {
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
  // The id is read first, since release() leaves the pointer null.
  compositeId_ = legend->GetId();
  parent->Add(legend.release(), true, true);
  return true;
}

void Legend::Serialize(Archive& ar) {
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
  // Lines divides by this value, so a stored zero or negative becomes 1.
  sectionsPerLine_ = std::max(1, sectionsPerLine_);
  const std::int32_t mark = ar.Read<std::int32_t>();
  if (mark == kVersionMark) {
    frame.Serialize(ar);
    orientation_ = ar.Read<std::int32_t>();
  } else {
    orientation_ = mark;  // an older file: no frame
  }
  const std::int32_t n = ar.Read<std::int32_t>();
  // The count is held against what is left in the archive before the loop: with 1000 remaining, at
  // most 10 sections are accepted.
  if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining() / 100) throw ArchiveError("legend section count out of range");
  sections_.clear();
  for (std::int32_t i = 0; i < n; ++i) {
    auto section = std::make_unique<LegendSection>();
    section->Serialize(ar);
    // Setting a section's own attributes again measures its title and gives its items the
    // section's text attributes in place of those they were stored with.
    section->SetAttributes(section->Attributes());
    sections_.push_back(std::move(section));
  }
}

}  // namespace graph
