/*
 * Fills the tree with the project's results, source data and imported variables, and answers
 * hovering and right-clicks on them. The branches are built once, in the constructor. Afterwards
 * the handlers work from the data stored in each item and in its parent, and a right-click looks
 * the variable up in the project again.
 */
#include "app/trees/ProjectTreeView.h"

#include "dialogs/DisplayText.h"
#include "app/trees/ProjectTreeModel.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {

ProjectTreeView::ProjectTreeView(grapher::ProjectDoc& project, QWidget* parent)
    : MultiSelectTree(parent), project_(project) {
  Build();
}

void ProjectTreeView::Build() {
  // The slots' files in slot order: species, environmental, covariable, passive data.
  const auto& names = project_.GetConInfo().fileNames;
  // Pads to four entries with empty names, so that a slot number is an index even when the project
  // has fewer files.
  for (int slot : {0, 1, 2, 3})
    dataFileNames_.push_back(static_cast<std::size_t>(slot) < names.size() ? names[static_cast<std::size_t>(slot)] : "");
  auto entries = BuildResultsBranch(project_.GetSolInfo(), project_.GetSolution());
  for (auto more : {BuildSourceBranch(project_), BuildImportedBranch(project_.GetImportedCollection())})
    entries.insert(entries.end(), more.begin(), more.end());
  for (const ProjectTreeEntry& e : entries) {
    QStandardItem* item = Model().AddItemAtPath(platform::displayText(e.root), platform::displayText(e.group), platform::displayText(e.text),
                                                static_cast<quint32>(e.variableId), e.image);
    // A group gets its data from its entries; zero leaves the group without any.
    if (e.groupData) item->parent()->setData(e.groupData, kItemDataRole);
  }
  expandAll();
}

QSize ProjectTreeView::sizeHint() const {
  QRect all;
  // Items in a collapsed branch have a null rectangle, which adds nothing to the union.
  for (const QStandardItem* item : Model().Items()) all = all.united(visualRect(item->index()));
  return {all.width() * 2, all.height() * 3 / 2};
}

std::optional<QString> ProjectTreeView::GetTipText(QStandardItem* item, ItemPart part) {
  if (part != ItemPart::kLabel) return std::nullopt;
  // Variables are childless items below root and group.
  const bool variable = item->parent() && item->parent()->parent() && !item->hasChildren();
  const std::string tip = ProjectTipText(TreeModel::ItemData(item), variable, TreeModel::ItemData(item->parent()),
                                         platform::bytesOf(item->text()), dataFileNames_);
  if (tip.empty()) return std::nullopt;
  return platform::displayText(tip);
}

void ProjectTreeView::OnRightClickItem(QStandardItem* item, const QPoint&) {
  if (!item->parent() || !item->parent()->parent() || item->hasChildren()) return;
  const int id = static_cast<int>(TreeModel::ItemData(item));
  // The id must still be found in the project.
  if (id == 0 || id == -1 || !project_.FindVariable(id)) return;
  if (onVariableSummary) onVariableSummary(id, TreeModel::ItemData(item->parent()));
}

}  // namespace gradplot
