/*
 * Feeds one record to the five attribute pages and collects their edits. Both sheets go through
 * Show, which loads the pages and settles which tabs can be used. The embedded sheet edits a
 * working copy and writes it back in StoreValues; the Properties sheet loads its copy of the
 * selection in Activate and sends the edits to the owner as one command in Apply. The record and
 * the owner are held as plain pointers, so they must stay alive until replaced or cleared.
 */
#include "graph/pages/AttributeSheets.h"

namespace graph {

AttributePage& AttributePages::Page(int tab) {
  switch (tab) {
    case kLineTab: return line;
    case kFillTab: return fill;
    case kSymbolTab: return symbol;
    case kFontTab: return font;
    default: return color;
  }
}

std::optional<std::string> AttributePages::Validate() const {
  for (const AttributePage* page : std::initializer_list<const AttributePage*>{&color, &line, &fill, &symbol, &font})
    if (auto message = page->Validate()) return message;
  return std::nullopt;
}

void AttributePages::Show(const CompAttributes* record, const std::array<bool, kTabCount>& enabledTabs,
                           int (*fallback)(int)) {
  enabled_ = enabledTabs;
  for (int tab = 0; tab < kTabCount; ++tab) {
    Page(tab).SetAttributes(enabledTabs[static_cast<std::size_t>(tab)] ? record : nullptr);
    if (enabledTabs[static_cast<std::size_t>(tab)]) tabs.EnableTab(tab, true);
  }
  if (!enabled_[static_cast<std::size_t>(tabs.Current())]) {
    const int next = record ? fallback(tabs.Current()) : kColorTab;
    if (tabs.IsTabEnabled(next)) tabs.RequestSelect(next);
  }
  // Disabling comes last, after the new tabs are enabled and the selection has moved, because the
  // strip keeps its last enabled tab. Going from the highest tab down leaves Color when none is
  // wanted.
  for (int tab = kTabCount - 1; tab >= 0; --tab)
    if (!enabledTabs[static_cast<std::size_t>(tab)]) tabs.EnableTab(tab, false);
}

bool EmbeddedAttributeSheet::SetRecord(ObjectAttributes* record) {
  record_ = record;
  working_.Reset();
  if (record) working_.Merge(*record);
  const unsigned mask = record ? record->mask : 0u;
  Show(record ? &working_ : nullptr,
       {(mask & kAttrDrawColor) != 0, (mask & kAttrLine) != 0, (mask & kAttrFillColor) != 0,
        (mask & kAttrSymbolType) != 0, (mask & kAttrFont) != 0},
       [](int current) { return current == kColorTab || current == kLineTab ? int(kFillTab) : int(kColorTab); });
  return true;
}

bool EmbeddedAttributeSheet::StoreValues() {
  if (!record_) return false;
  for (AttributePage* page : std::initializer_list<AttributePage*>{&color, &fill, &font, &line, &symbol})
    page->Update(working_);
  // The assignment below overwrites the mask too, so the record's own is saved and put back.
  const unsigned mask = record_->mask;
  *record_ = working_;
  record_->mask = mask;
  return true;
}

void PropertiesSheetModel::SetSelection(const CompAttributes* attributes, AttrChangeOwner* owner) {
  selection_.reset();
  // A copy is kept, so the caller's record may change or go before Activate loads it.
  if (attributes) selection_ = *attributes;
  owner_ = owner;
  refresh_ = true;
}

void PropertiesSheetModel::OnViewClosing(AttrChangeOwner* owner) {
  // Another view's closing must not clear the selection shown for the current owner.
  if (owner != owner_ || !owner) return;
  owner_ = nullptr;
  selection_.reset();
  for (int tab = 0; tab < kTabCount; ++tab) Page(tab).SetAttributes(nullptr);
  refresh_ = true;
}

void PropertiesSheetModel::Activate() {
  // Without a new selection the pages are left alone, since loading them would discard edits not
  // yet applied.
  if (!refresh_) return;
  refresh_ = false;
  const bool any = selection_.has_value();
  const unsigned mask = any ? selection_->mask : 0u;
  // Color and Line are open for any selection, whatever its mask; the other three depend on their
  // mask bits.
  Show(any ? &*selection_ : nullptr,
       {any, any, (mask & kAttrFillColor) != 0, (mask & kAttrSymbolType) != 0, (mask & kAttrFont) != 0},
       [](int) { return int(kColorTab); });
}

bool PropertiesSheetModel::Apply() {
  if (!owner_ || !selection_) return false;
  CmdAttrChange* command = owner_->BeginAttrChange();
  if (!command) return false;
  for (AttributePage* page : std::initializer_list<AttributePage*>{&color, &line, &fill, &symbol, &font})
    page->Apply(*command);
  owner_->CommitAttrChange();
  return true;
}

}  // namespace graph
