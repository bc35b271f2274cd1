/*
 * Edits a list of contour levels on a private copy; the caller's vector is held by reference and
 * must outlive the dialog. Add and Change both go through Insert, which refuses near-duplicates,
 * sorts the copy and moves the selection to the first entry. Change and Delete act on the current
 * selection and do nothing without one.
 */
#include "models/dialogs/ContourLevelsDlg.h"

#include <algorithm>
#include <cmath>

#include "datafilewriter/ReadBackText.h"

namespace models {

ContourLevelsDlg::ContourLevelsDlg(std::vector<double>& levels, double lower, double upper)
    : caller_(levels), levels_(levels), lower_(lower), upper_(upper) {}

std::vector<std::string> ContourLevelsDlg::Texts() const {
  std::vector<std::string> texts;
  for (double level : levels_) texts.push_back(datafile::readBackText(level, 0));
  return texts;
}

void ContourLevelsDlg::Select(int index) {
  selection_ = index >= 0 && index < static_cast<int>(levels_.size()) ? index : -1;
}

std::optional<ContourLevelsDlg::Message> ContourLevelsDlg::Insert(double value, int ignored, int helpId) {
  // Relative to the response's range, and to the value itself when the range is empty (one
  // level on a flat surface), so that an equal level is always a duplicate.
  const double tolerance = std::max((upper_ - lower_) * 1e-5, std::fabs(value) * 1e-6);
  for (int i = 0; i < static_cast<int>(levels_.size()); ++i) {
    if (i == ignored) continue;
    // With limits 0 to 100 and a value of 50 the tolerance is 0.001, so a listed 50.0005 refuses
    // it.
    if (std::fabs(levels_[static_cast<std::size_t>(i)] - value) <= tolerance)
      return Message{"Error: Specified level (" + datafile::readBackText(value, 0) + ") already in the list!", helpId};
  }
  if (ignored >= 0)
    levels_[static_cast<std::size_t>(ignored)] = value;
  else
    levels_.push_back(value);
  std::sort(levels_.begin(), levels_.end());
  selection_ = 0;
  return std::nullopt;
}

std::optional<ContourLevelsDlg::Message> ContourLevelsDlg::Add(double value) { return Insert(value, -1, 532); }

std::optional<ContourLevelsDlg::Message> ContourLevelsDlg::Change(double value) {
  if (selection_ < 0) return std::nullopt;
  return Insert(value, selection_, 533);
}

void ContourLevelsDlg::Delete() {
  if (selection_ < 0) return;
  levels_.erase(levels_.begin() + selection_);
  const int last = static_cast<int>(levels_.size()) - 1;
  // Deleting index 2 of three levels selects index 1; deleting the only level gives -1, which
  // means no selection.
  selection_ = std::min(selection_, last);
}

std::optional<ContourLevelsDlg::Message> ContourLevelsDlg::Ok() {
  if (levels_.empty()) return Message{"There must be specified at least one contour level!", 534};
  // The constructor takes the levels in the caller's order, so without an Insert they may still be
  // unsorted here.
  std::vector<double> sorted = levels_;
  std::sort(sorted.begin(), sorted.end());
  caller_ = sorted;
  return std::nullopt;
}

}  // namespace models
