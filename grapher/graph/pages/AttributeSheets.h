#pragma once
// The five attribute pages as the two sheets hold them: the Properties sheet, which shows the
// selection of a view and turns the pages' changes into one command of the view, and the sheet
// embedded in the "Visual Attributes Settings" dialog, which edits one record of the table.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graph/pages/ColorPages.h"
#include "graph/pages/FontPage.h"
#include "graph/pages/LineSymbolPages.h"
#include "graph/pages/TabStrip.h"

namespace graph {

class AttributePages {
 public:
  enum Tab : int { kColorTab, kLineTab, kFillTab, kSymbolTab, kFontTab, kTabCount };
  static constexpr const char* kTabNames[] = {"Color", "Line", "Fill", "Symbol", "Font"};

  explicit AttributePages(std::vector<FontFace> faces, FontPage::DrawnFace drawnFace = {})
      : font(std::move(faces), std::move(drawnFace)) {}

  ColorPage color;
  LinePage line;
  FillPage fill;
  SymbolPage symbol;
  FontPage font;
  TabStrip tabs{kTabCount};

  AttributePage& Page(int tab);
  // A page whose record does not have its attribute shows nothing and cannot be edited; its
  // tab is disabled too, except the last enabled one, which a tab strip always keeps.
  bool PageEnabled(int tab) const { return enabled_[static_cast<std::size_t>(tab)]; }
  // The first page's message when an edit cannot be taken.
  std::optional<std::string> Validate() const;

 protected:
  // Shows the record on the pages whose tab is in `enabledTabs`, clears the others; a disabled
  // current page gives way to `fallback(current)`.
  void Show(const CompAttributes* record, const std::array<bool, kTabCount>& enabledTabs, int (*fallback)(int));

 private:
  std::array<bool, kTabCount> enabled_{};
};

class EmbeddedAttributeSheet : public AttributePages {
 public:
  using AttributePages::AttributePages;
  // Shows a record of the table (null for a group of the tree).
  bool SetRecord(ObjectAttributes* record);
  // The pages' values into the record; false without a record.
  bool StoreValues();

 private:
  ObjectAttributes* record_ = nullptr;
  CompAttributes working_;
};

class PropertiesSheetModel : public AttributePages {
 public:
  using AttributePages::AttributePages;
  // A new selection of a view (null attributes for none); the pages take it when the sheet is
  // next activated.
  void SetSelection(const CompAttributes* attributes, AttrChangeOwner* owner);
  // The owner's view closes: the pages show nothing.
  void OnViewClosing(AttrChangeOwner* owner);
  void Activate();
  // The pages' changes, in tab order, into one command of the owner, committed by the last
  // page; false without a selection or when the owner made no command.
  bool Apply();
  AttrChangeOwner* Owner() const { return owner_; }

 private:
  std::optional<CompAttributes> selection_;
  AttrChangeOwner* owner_ = nullptr;
  bool refresh_ = false;
};

}  // namespace graph
