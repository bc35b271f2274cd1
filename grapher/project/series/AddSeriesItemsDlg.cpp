/*
 * Offers the items a series lacks and appends the chosen ones directly to the caller's list, which
 * must outlive the dialog.
 */
#include "project/series/AddSeriesItemsDlg.h"

#include <algorithm>

namespace grapher {

AddSeriesItemsDlg::AddSeriesItemsDlg(std::vector<int>& seriesItems, const std::vector<int>& itemNumbers,
                                       const std::vector<std::string>& itemLabels, UserMessages& messages)
    : seriesItems_(seriesItems), messages_(messages) {
  for (std::size_t i = 0; i < itemNumbers.size(); ++i) {
    if (std::find(seriesItems.begin(), seriesItems.end(), itemNumbers[i]) != seriesItems.end()) continue;
    available_.push_back(itemNumbers[i]);
    // labels_ and available_ grow together, so a row number means the same item in both.
    labels_.push_back(i < itemLabels.size() ? itemLabels[i] : std::to_string(itemNumbers[i]));
  }
}

bool AddSeriesItemsDlg::OnAdd(const std::vector<int>& selectedRows) {
  // With nothing chosen, Yes closes the dialog without adding and No keeps it open.
  if (selectedRows.empty())
    return messages_.AskYesNo("No items will be added because\r\nnone were selected - continue?", 0);
  for (int row : selectedRows)
    if (row >= 0 && row < static_cast<int>(available_.size())) seriesItems_.push_back(available_[row]);
  return true;
}

}  // namespace grapher
