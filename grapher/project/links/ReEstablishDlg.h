#pragma once
// "Manage Dependent Graphs": the graph links whose files are not open, each checked to be opened
// or deleted from the project. Rows are the links not yet deleted; answers are by link.
#include <cstddef>
#include <string>
#include <vector>

namespace grapher {

class ReEstablishDlg {
 public:
  explicit ReEstablishDlg(std::vector<std::string> names);

  // The links still listed, in order.
  std::vector<std::string> RowNames() const;
  bool IsChecked(std::size_t row) const;
  void SetChecked(std::size_t row, bool checked);
  // Takes the row's link off the list to be deleted; false for a row that is not there.
  bool OnDelete(std::size_t row);

  bool IsToOpen(std::size_t link) const;
  bool IsToDelete(std::size_t link) const;
  std::vector<bool> OpenFlags() const { return open_; }
  std::vector<bool> DeleteFlags() const { return deleted_; }

 private:
  // The link shown in a row; the link count when there is no such row.
  std::size_t LinkOfRow(std::size_t row) const;

  std::vector<std::string> names_;
  std::vector<bool> open_;
  std::vector<bool> deleted_;
};

}  // namespace grapher
