#pragma once
// The project's tree view: every variable of the project grouped by origin, read-only; hovering
// an item says what the variable means, right-clicking a variable asks for its summary.

#include <functional>

#include "forms/trees/MultiSelectTree.h"

namespace grapher {
class ProjectDoc;
}

namespace gradplot {

class ProjectTreeView : public MultiSelectTree {
 public:
  ProjectTreeView(grapher::ProjectDoc& project, QWidget* parent = nullptr);
  grapher::ProjectDoc& Document() const { return project_; }
  // The size that shows every visible item's text with room to spare.
  QSize sizeHint() const override;

  // A right-click on a variable item: its id and the item data of its group.
  std::function<void(int variableId, quint32 groupData)> onVariableSummary;

 protected:
  std::optional<QString> GetTipText(QStandardItem* item, ItemPart part) override;
  void OnRightClickItem(QStandardItem* item, const QPoint& at) override;
  bool CanDrag(QStandardItem*) override { return false; }

 private:
  void Build();
  grapher::ProjectDoc& project_;
  std::vector<std::string> dataFileNames_;
};

}  // namespace gradplot
