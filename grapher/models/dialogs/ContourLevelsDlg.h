#pragma once
// "Values of Contour Levels" (dialog 160): the levels suggested for a fitted surface's contours,
// which the user adds to, changes and deletes. The caller's list changes only on OK, and then
// holds the listed levels in ascending order. Levels are held in double, so that one typed in
// any units is the level traced and shown.

#include <optional>
#include <string>
#include <vector>

namespace models {

class ContourLevelsDlg {
 public:
  static constexpr int kDialogId = 160;
  static constexpr const char* kPromptTitle = "Add Contour Level";
  static constexpr const char* kPromptText = "Specify contour value:";

  struct Message {
    std::string text;
    int helpId;
  };

  // levels is not owned; lower and upper bound the values the prompt accepts.
  ContourLevelsDlg(std::vector<double>& levels, double lower, double upper);

  double Lower() const { return lower_; }
  double Upper() const { return upper_; }
  const std::vector<double>& Levels() const { return levels_; }
  // The listed levels as the list shows them: each with the digits it needs to read back.
  std::vector<std::string> Texts() const;
  int Selection() const { return selection_; }
  // -1 (or any index outside the list) for none.
  void Select(int index);
  bool CanDeleteOrChange() const { return selection_ >= 0; }

  // A level closer than a 1e-5 share of the limits' range to a listed one (the selected one
  // aside, when changing) is refused with the duplicate message; otherwise the list is sorted
  // again with its first entry selected.
  std::optional<Message> Add(double value);
  std::optional<Message> Change(double value);
  // The selected entry goes; the one now at its place (or the new last) is selected.
  void Delete();
  // The message of an empty list, or nothing with the caller's list replaced.
  std::optional<Message> Ok();

 private:
  std::optional<Message> Insert(double value, int ignored, int helpId);

  std::vector<double>& caller_;
  std::vector<double> levels_;
  double lower_, upper_;
  int selection_ = -1;
};

}  // namespace models
