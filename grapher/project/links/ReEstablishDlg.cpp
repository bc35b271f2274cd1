/*
 * Keeps one open flag and one delete flag per link, and translates rows of the shrinking list into
 * link indices that never change. Calls that take a row go through LinkOfRow, while the answers
 * are read by link index. Deleting only sets a flag, so the three vectors keep their length and
 * the caller's numbering stays valid.
 */
#include "project/links/ReEstablishDlg.h"

#include <utility>

namespace grapher {

// names_ must stay declared before the two flag vectors, as their sizes are read from it after the
// move.
ReEstablishDlg::ReEstablishDlg(std::vector<std::string> names)
    : names_(std::move(names)), open_(names_.size(), false), deleted_(names_.size(), false) {}

std::size_t ReEstablishDlg::LinkOfRow(std::size_t row) const {
  // The row is counted down only at links still listed: with link 1 of three deleted, row 1 passes
  // link 0 and ends at link 2.
  for (std::size_t link = 0; link < names_.size(); ++link)
    if (!deleted_[link] && row-- == 0) return link;
  return names_.size();
}

std::vector<std::string> ReEstablishDlg::RowNames() const {
  std::vector<std::string> rows;
  for (std::size_t link = 0; link < names_.size(); ++link)
    if (!deleted_[link]) rows.push_back(names_[link]);
  return rows;
}

bool ReEstablishDlg::IsChecked(std::size_t row) const {
  const std::size_t link = LinkOfRow(row);
  return link < names_.size() && open_[link];
}

void ReEstablishDlg::SetChecked(std::size_t row, bool checked) {
  const std::size_t link = LinkOfRow(row);
  if (link < names_.size()) open_[link] = checked;
}

bool ReEstablishDlg::OnDelete(std::size_t row) {
  const std::size_t link = LinkOfRow(row);
  if (link >= names_.size()) return false;
  deleted_[link] = true;
  open_[link] = false;  // a deleted link's file is not opened
  return true;
}

bool ReEstablishDlg::IsToOpen(std::size_t link) const { return link < open_.size() && open_[link]; }

bool ReEstablishDlg::IsToDelete(std::size_t link) const { return link < deleted_.size() && deleted_[link]; }

}  // namespace grapher
