/*
 * Lists the imported float variables and deletes the ones chosen by row. The list is a snapshot
 * taken at construction, and rows are positions in it. Deletion first asks for confirmation,
 * naming the graphs that plot the chosen variables, then removes the variables with their pairs,
 * and last the index variables that no pair refers to any more.
 */
#include "project/imports/DeleteImport.h"

#include "project/variables/VarCollection.h"

namespace grapher {

DeleteImportDlg::DeleteImportDlg(ImportTarget& project, UserMessages& messages)
    : project_(project), messages_(messages) {
  const CVarCollection& imported = project_.GetImportedCollection();
  int id = 0;
  std::string name;
  for (int n = 0; imported.GetFloatVariableAt(n, id, name); ++n) entries_.push_back({name, id});
}

namespace {

// "\"pH\" is plotted in the open graph \"Graph1\"", one line for a kind of graph that plots it.
std::string PlottedIn(const std::string& variable, const std::string& how, const std::vector<std::string>& graphs) {
  // No graphs give no line at all, so UsersText stays empty when nothing plots the variables.
  // Graphs A and B give: "pH" is plotted in the open graphs "A", "B".
  if (graphs.empty()) return {};
  std::string text = "\"" + variable + "\" " + how + (graphs.size() == 1 ? " graph " : " graphs ");
  for (std::size_t g = 0; g < graphs.size(); ++g) text += (g == 0 ? "\"" : ", \"") + graphs[g] + "\"";
  return text + "\r\n";
}

}  // namespace

std::string DeleteImportDlg::UsersText(const std::vector<int>& selectedRows) const {
  std::vector<const Entry*> chosen;
  std::vector<int> ids;
  for (int row : selectedRows) {
    // Rows outside the list are skipped here, which keeps chosen and ids parallel, so users[v]
    // belongs to chosen[v].
    if (row < 0 || row >= static_cast<int>(entries_.size())) continue;
    chosen.push_back(&entries_[static_cast<std::size_t>(row)]);
    ids.push_back(chosen.back()->id);
  }
  const std::vector<ImportTarget::GraphsPlotting> users = project_.GraphsUsing(ids);
  std::string text;
  for (std::size_t v = 0; v < chosen.size() && v < users.size(); ++v) {
    const std::string& name = chosen[v]->name;
    text += PlottedIn(name, "is plotted in the open", users[v].open) +
            PlottedIn(name, "is plotted in the closed", users[v].closed) +
            PlottedIn(name, "may be plotted in the unreadable closed", users[v].unread);
  }
  if (!text.empty()) text += "A graph cannot be re-created without the variables it plots.\r\n";
  return text;
}

bool DeleteImportDlg::OnDelete(const std::vector<int>& selectedRows) {
  if (selectedRows.empty()) {
    messages_.Show("To delete variables, you must first\r\nselect them in the list!", UserMessages::Icon::Information, 0);
    return false;
  }
  if (!messages_.AskYesNoDefaultNo(UsersText(selectedRows) + "The selected variable(s) will be deleted! Continue?", 0))
    return false;
  CVarCollection& imported = project_.GetImportedCollection();
  InteractionList& pairs = project_.GetImportedPairs();
  for (int row : selectedRows) {
    if (row < 0 || row >= static_cast<int>(entries_.size())) continue;
    const int id = entries_[row].id;
    imported.RemoveVariable(id);
    // Runs from the end so that removing a pair does not move those still to be checked.
    for (int i = pairs.GetCount() - 1; i >= 0; --i)
      if (pairs.GetAt(i).first == id) pairs.RemoveAt(i);
  }
  // The ids are collected before anything is removed, since removing while enumerating by position
  // could skip variables.
  std::vector<int> ids;
  int id = 0;
  std::string name;
  for (int n = 0; imported.GetVariableAt(n, id, name); ++n) ids.push_back(id);
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    if (imported.GetVariableType(*it) != VarBase::kIndex) continue;
    bool used = false;
    // An index variable may serve several imports, so it stays while any remaining pair names it
    // as its second id.
    for (int i = 0; i < pairs.GetCount(); ++i) used = used || pairs.GetAt(i).second == *it;
    if (!used) imported.RemoveVariable(*it);
  }
  return true;
}

}  // namespace grapher
