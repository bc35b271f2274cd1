/*
 * Edits one series collection in place, with the selected series' items held in a working list,
 * shown_. Changing the selection, adding or deleting items and OK write that list back, so an
 * order taken by SetShownItems reaches the collection only at the next such step. A selected_ of
 * -1 means no series: there is then nothing to write back, and renaming, deleting or adding items
 * returns false.
 */
#include "project/series/SeriesDlg.h"

#include <algorithm>

#include "project/selections/SeriesCollection.h"
#include "project/series/AddSeriesItemsDlg.h"
#include "project/series/SeriesEnvironment.h"

namespace grapher {

SeriesDlg::SeriesDlg(CSeriesCollection& collection, const std::vector<int>& itemNumbers,
                       const std::vector<std::string>& itemLabels, SeriesEnvironment& environment,
                       UserMessages& messages)
    : collection_(collection),
      itemNumbers_(itemNumbers),
      itemLabels_(itemLabels),
      environment_(environment),
      messages_(messages) {
  if (collection_.GetCount() > 0) SelectSeries(0);
}

std::string SeriesDlg::GetTitle() const { return "Series Collection: \"" + collection_.GetName() + "\""; }

std::vector<std::string> SeriesDlg::GetSeriesNames() const {
  std::vector<std::string> names;
  for (int s = 0; s < collection_.GetCount(); ++s) names.push_back(collection_.GetSeries(s).name);
  return names;
}

std::string SeriesDlg::LabelOf(int item) const {
  const auto at = std::find(itemNumbers_.begin(), itemNumbers_.end(), item);
  const std::size_t position = static_cast<std::size_t>(at - itemNumbers_.begin());
  // An item that is not among the known numbers, or has no label at its position, is shown as its
  // plain number.
  return at != itemNumbers_.end() && position < itemLabels_.size() ? itemLabels_[position] : std::to_string(item);
}

std::vector<std::string> SeriesDlg::GetShownLabels() const {
  std::vector<std::string> labels;
  for (int item : shown_) labels.push_back(LabelOf(item));
  return labels;
}

void SeriesDlg::StoreShown() {
  if (selected_ >= 0 && selected_ < collection_.GetCount()) collection_.GetSeries(selected_).items = shown_;
}

void SeriesDlg::SelectSeries(int index) {
  // The old series must get its list before selected_ and shown_ change, or a new order would be
  // lost.
  StoreShown();
  selected_ = index >= 0 && index < collection_.GetCount() ? index : -1;
  shown_ = selected_ >= 0 ? collection_.GetSeries(selected_).items : std::vector<int>();
}

void SeriesDlg::OnAddSeries() {
  const std::vector<std::string> names = GetSeriesNames();
  // Starts past the count and skips names in use: with "Series 1" and "Series 3" left, 3 is taken
  // and the new one is "Series 4".
  int number = collection_.GetCount() + 1;
  while (std::find(names.begin(), names.end(), "Series " + std::to_string(number)) != names.end()) ++number;
  Series series;
  series.name = "Series " + std::to_string(number);
  collection_.AddSeries(series);
  SelectSeries(collection_.GetCount() - 1);
}

bool SeriesDlg::OnRenameSeries() {
  if (selected_ < 0) return false;
  // The prompt receives the series' own name by reference, so the entered text needs no copying
  // back.
  return environment_.PromptText(collection_.GetSeries(selected_).name, "Enter the new name here:", "Rename Series");
}

bool SeriesDlg::OnDeleteSeries() {
  if (selected_ < 0) return false;
  if (!messages_.AskYesNo("Remove series \"" + collection_.GetSeries(selected_).name + "\"?", 718)) return false;
  collection_.RemoveSeries(selected_);
  // The following series moves into the freed index; after the last one the new last is taken, and
  // -1 when none remain.
  const int next = std::min(selected_, collection_.GetCount() - 1);
  // Without this, SelectSeries would write the removed series' items into the series now at that
  // index.
  selected_ = -1;
  SelectSeries(next);
  return true;
}

bool SeriesDlg::OnAddItems() {
  if (selected_ < 0) return false;
  // The add dialog works on the collection's items, so the order on screen must be there first.
  StoreShown();
  Series& series = collection_.GetSeries(selected_);
  AddSeriesItemsDlg dialog(series.items, itemNumbers_, itemLabels_, messages_);
  if (!environment_.AddSeriesItems(dialog)) return false;
  shown_ = series.items;
  return true;
}

bool SeriesDlg::OnDeleteItem(int row) {
  if (selected_ < 0) return false;
  if (row < 0 || row >= static_cast<int>(shown_.size())) {
    messages_.Show("You must first select the item to be deleted!", UserMessages::Icon::Information, 717);
    return false;
  }
  shown_.erase(shown_.begin() + row);
  StoreShown();
  return true;
}

void SeriesDlg::OnDeleteKey(bool seriesListHasFocus, int itemRow) {
  if (seriesListHasFocus)
    OnDeleteSeries();
  else
    OnDeleteItem(itemRow);
}

void SeriesDlg::OnOK() { StoreShown(); }

}  // namespace grapher
