/*
 * Passes a view's selection calls straight to the program's PropertiesSheet. The sheet is held by
 * reference and not owned, so it must outlive this object, and its owner is read afresh from its
 * model.
 */
#pragma once
// The program's Properties sheet as the views see it.

#include "app/views/SheetLink.h"
#include "forms/settings/AttributeSheetForms.h"

namespace gradplot {

class PropertiesSheetLink final : public SelectionSheet {
 public:
  explicit PropertiesSheetLink(PropertiesSheet& sheet) : sheet_(sheet) {}
  void SetSelection(const graph::CompAttributes* attributes, graph::AttrChangeOwner* owner) override {
    sheet_.SetSelection(attributes, owner);
  }
  void OnViewClosing(graph::AttrChangeOwner* owner) override { sheet_.OnViewClosing(owner); }
  graph::AttrChangeOwner* Owner() const override { return sheet_.Model().Owner(); }

 private:
  PropertiesSheet& sheet_;
};

}  // namespace gradplot
