#include "app/trees/ProjectTreeView.h"

#include "app/trees/ProjectTreeModel.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {

namespace {
QString Latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }
}  // namespace

ProjectTreeView::ProjectTreeView(grapher::ProjectDoc& project, QWidget* parent)
    : MultiSelectTree(parent), project_(project) {
  Build();
}

void ProjectTreeView::Build() {
  // The slots' files in slot order: species, environmental, covariable, passive data.
  const auto& names = project_.GetConInfo().fileNames;
  for (int slot : {0, 1, 2, 3})
    dataFileNames_.push_back(static_cast<std::size_t>(slot) < names.size() ? names[static_cast<std::size_t>(slot)] : "");
  auto entries = BuildResultsBranch(project_.GetSolInfo(), project_.GetSolution());
  for (auto more : {BuildSourceBranch(project_), BuildImportedBranch(project_.GetImportedCollection())})
    entries.insert(entries.end(), more.begin(), more.end());
  for (const ProjectTreeEntry& e : entries) {
    QStandardItem* item = Model().AddItemAtPath(Latin1(e.root), Latin1(e.group), Latin1(e.text),
                                                static_cast<quint32>(e.variableId), e.image);
    if (e.groupData) item->parent()->setData(e.groupData, kItemDataRole);
  }
  expandAll();
}

QSize ProjectTreeView::sizeHint() const {
  QRect all;
  for (const QStandardItem* item : Model().Items()) all = all.united(visualRect(item->index()));
  return {all.width() * 2, all.height() * 3 / 2};
}

std::optional<QString> ProjectTreeView::GetTipText(QStandardItem* item, ItemPart part) {
  if (part != ItemPart::kLabel) return std::nullopt;
  const bool variable = item->parent() && item->parent()->parent() && !item->hasChildren();
  const std::string tip = ProjectTipText(TreeModel::ItemData(item), variable, TreeModel::ItemData(item->parent()),
                                         item->text().toLatin1().toStdString(), dataFileNames_);
  if (tip.empty()) return std::nullopt;
  return Latin1(tip);
}

void ProjectTreeView::OnRightClickItem(QStandardItem* item, const QPoint&) {
  if (!item->parent() || !item->parent()->parent() || item->hasChildren()) return;
  const int id = static_cast<int>(TreeModel::ItemData(item));
  if (id == 0 || id == -1 || !project_.FindVariable(id)) return;
  if (onVariableSummary) onVariableSummary(id, TreeModel::ItemData(item->parent()));
}

}  // namespace gradplot
