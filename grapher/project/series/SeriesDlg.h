#pragma once
// The data of the series editor (dialog 199): the series of one collection on the left, the
// items of the selected series on the right in their order, which the user may change.
#include <string>
#include <vector>

#include "project/UserMessages.h"

namespace grapher {

class CSeriesCollection;
class SeriesEnvironment;

class SeriesDlg {
 public:
  static constexpr int kDialogId = 199;

  SeriesDlg(CSeriesCollection& collection, const std::vector<int>& itemNumbers,
             const std::vector<std::string>& itemLabels, SeriesEnvironment& environment, UserMessages& messages);

  std::string GetTitle() const;
  std::vector<std::string> GetSeriesNames() const;
  int GetSelected() const { return selected_; }
  // The right list: the item numbers shown, in their order, and their labels.
  const std::vector<int>& GetShownItems() const { return shown_; }
  std::vector<std::string> GetShownLabels() const;
  bool CanEditItems() const { return selected_ >= 0; }

  // Keeps the right list's order (after a drag) as the shown items.
  void SetShownItems(const std::vector<int>& items) { shown_ = items; }
  void SelectSeries(int index);
  void OnAddSeries();
  bool OnRenameSeries();
  bool OnDeleteSeries();
  bool OnAddItems();
  bool OnDeleteItem(int row);
  // The Delete key: the selected series when the left list has the focus, else the item.
  void OnDeleteKey(bool seriesListHasFocus, int itemRow);
  void OnOK();

 private:
  void StoreShown();
  std::string LabelOf(int item) const;

  CSeriesCollection& collection_;
  std::vector<int> itemNumbers_;
  std::vector<std::string> itemLabels_;
  SeriesEnvironment& environment_;
  UserMessages& messages_;
  int selected_ = -1;
  std::vector<int> shown_;
};

}  // namespace grapher
