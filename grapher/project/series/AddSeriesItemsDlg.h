#pragma once
// The data of "Add Series Items" (dialog 200): the items a series does not hold yet, of which
// the chosen ones are appended in list order.
#include <string>
#include <vector>

#include "project/UserMessages.h"

namespace grapher {

class AddSeriesItemsDlg {
 public:
  static constexpr int kDialogId = 200;

  AddSeriesItemsDlg(std::vector<int>& seriesItems, const std::vector<int>& itemNumbers,
                     const std::vector<std::string>& itemLabels, UserMessages& messages);
  const std::vector<std::string>& GetAvailableLabels() const { return labels_; }
  // Add with the chosen rows; true when the dialog closes.
  bool OnAdd(const std::vector<int>& selectedRows);

 private:
  std::vector<int>& seriesItems_;
  std::vector<int> available_;
  std::vector<std::string> labels_;
  UserMessages& messages_;
};

}  // namespace grapher
