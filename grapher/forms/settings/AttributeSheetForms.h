#pragma once
// The attribute sheets in window form: the five pages over a tab frame, the modeless
// "Properties" sheet of a view's selection, and the "Visual Attributes Settings" dialog with the
// tree of the default attribute table and the embedded sheet.

#include <QDialog>
#include <QWidget>

#include "graph/attributes/DiagrAttributesTree.h"
#include "graph/pages/AttributeSheets.h"
#include "project/UserMessages.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace gradplot {

class ColorPageForm;
class FillPageForm;
class FontPageForm;
class LinePageForm;
class SheetFrame;
class SymbolPageForm;

class AttributeSheetWidget : public QWidget {
 public:
  AttributeSheetWidget(graph::AttributePages& pages, grapher::UserMessages& messages, bool showTips,
                       QWidget* parent = nullptr);
  // Shows the models again: tabs, enabled pages and every page's values.
  void Refresh();
  // False, with the message shown, when the current page's edit cannot be taken.
  bool ValidateCurrent();
  SheetFrame* Frame() const { return frame_; }

 private:
  graph::AttributePages& pages_;
  grapher::UserMessages& messages_;
  SheetFrame* frame_;
  ColorPageForm* color_;
  LinePageForm* line_;
  FillPageForm* fill_;
  SymbolPageForm* symbol_;
  FontPageForm* font_;
};

class PropertiesSheet : public QDialog {
 public:
  PropertiesSheet(grapher::UserMessages& messages, bool showTips, QWidget* parent = nullptr);
  graph::PropertiesSheetModel& Model() { return model_; }
  AttributeSheetWidget* Sheet() const { return sheet_; }
  // The selection of a view changed (null attributes: nothing selected).
  void SetSelection(const graph::CompAttributes* attributes, graph::AttrChangeOwner* owner);
  void OnViewClosing(graph::AttrChangeOwner* owner);
  // The pages' changes as one command of the owning view; false when refused.
  bool ApplyChanges();
  QPushButton* ApplyButton() const { return apply_; }
  // The main window's shortcuts work while the sheet has the focus, except Delete, which
  // edits the sheet's fields rather than deleting the selected objects.
  void ShareShortcuts(const QList<QAction*>& frameActions);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Close (or Esc) hides the sheet; nothing is undone.
  void reject() override { hide(); }

 private:
  void Activate();
  grapher::UserMessages& messages_;
  graph::PropertiesSheetModel model_;
  AttributeSheetWidget* sheet_;
  QPushButton* apply_;
};

class VisualAttributesDialog : public QDialog {
 public:
  VisualAttributesDialog(graph::CDiagrAttributes& table, grapher::UserMessages& messages, bool showTips,
                         QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  AttributeSheetWidget* Sheet() const { return sheet_; }
  graph::EmbeddedAttributeSheet& Pages() { return pages_; }
  void accept() override;

 private:
  void Fill(QTreeWidgetItem* parent, const graph::DiagrAttributesTree::Node& node);
  void Select(QTreeWidgetItem* item);

  graph::CDiagrAttributes& table_;
  grapher::UserMessages& messages_;
  graph::DiagrAttributesTree model_;
  graph::EmbeddedAttributeSheet pages_;
  QTreeWidget* tree_;
  AttributeSheetWidget* sheet_;
};

}  // namespace gradplot
