/*
 * Moves the controls' values into the model. Both switches are stored before the threshold is
 * checked, and a refused threshold leaves the earlier number in place.
 */
#include "merge/core/MergeDialogModel.h"

#include "dialogs/FieldValidation.h"

namespace merge {

std::optional<std::string> MergeDialogModel::take(const std::string& occurrenceText, bool namesUnchecked,
                                                  bool tabSeparated) {
  namesUnchecked_ = namesUnchecked;
  tabSeparated_ = tabSeparated;
  int value = 0;
  if (auto error = platform::integerField(occurrenceText, 0, kMaxOccurrences, value)) return error;
  minOccurrences_ = value;
  return std::nullopt;
}

}  // namespace merge
