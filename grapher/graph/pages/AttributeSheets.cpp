#include "graph/pages/AttributeSheets.h"

namespace graph {

CAttributePage& CAttributePages::Page(int tab) {
  switch (tab) {
    case kLineTab: return line;
    case kFillTab: return fill;
    case kSymbolTab: return symbol;
    case kFontTab: return font;
    default: return color;
  }
}

std::optional<std::string> CAttributePages::Validate() const {
  for (const CAttributePage* page : std::initializer_list<const CAttributePage*>{&color, &line, &fill, &symbol, &font})
    if (auto message = page->Validate()) return message;
  return std::nullopt;
}

void CAttributePages::Show(const CCompAttributes* record, const std::array<bool, kTabCount>& enabledTabs,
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
  for (int tab = kTabCount - 1; tab >= 0; --tab)
    if (!enabledTabs[static_cast<std::size_t>(tab)]) tabs.EnableTab(tab, false);
}

bool CEmbeddedAttributeSheet::SetRecord(CAttributes* record) {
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

bool CEmbeddedAttributeSheet::StoreValues() {
  if (!record_) return false;
  for (CAttributePage* page : std::initializer_list<CAttributePage*>{&color, &fill, &font, &line, &symbol})
    page->Update(working_);
  const unsigned mask = record_->mask;
  *record_ = working_;
  record_->mask = mask;
  return true;
}

void CPropertiesSheetModel::SetSelection(const CCompAttributes* attributes, AttrChangeOwner* owner) {
  selection_.reset();
  if (attributes) selection_ = *attributes;
  owner_ = owner;
  refresh_ = true;
}

void CPropertiesSheetModel::OnViewClosing(AttrChangeOwner* owner) {
  if (owner != owner_ || !owner) return;
  owner_ = nullptr;
  selection_.reset();
  for (int tab = 0; tab < kTabCount; ++tab) Page(tab).SetAttributes(nullptr);
  refresh_ = true;
}

void CPropertiesSheetModel::Activate() {
  if (!refresh_) return;
  refresh_ = false;
  const bool any = selection_.has_value();
  const unsigned mask = any ? selection_->mask : 0u;
  Show(any ? &*selection_ : nullptr,
       {any, any, (mask & kAttrFillColor) != 0, (mask & kAttrSymbolType) != 0, (mask & kAttrFont) != 0},
       [](int) { return int(kColorTab); });
}

bool CPropertiesSheetModel::Apply() {
  if (!owner_ || !selection_) return false;
  CCmdAttrChange* command = owner_->BeginAttrChange();
  if (!command) return false;
  for (CAttributePage* page : std::initializer_list<CAttributePage*>{&color, &line, &fill, &symbol, &font})
    page->Apply(*command);
  owner_->CommitAttrChange();
  return true;
}

}  // namespace graph
