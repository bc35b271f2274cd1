#include "distord/core/PcoaDialogModel.h"

#include "dialogs/FieldValidation.h"

namespace distord {

std::optional<std::string> PcoaDialogModel::take(DistordOptions controls, const std::string& occurrenceText) {
  int value = 0;
  if (auto error = platform::integerField(occurrenceText, kMinOccurrencesLow, kMinOccurrencesHigh, value)) return error;
  // The input field holds at most 255 characters: a longer path (from Browse) is refused, not cut.
  if (auto error = platform::textField(controls.inputPath, kMaxPathLength)) return error;
  controls.minOccurrences = value;
  options_ = std::move(controls);
  return std::nullopt;
}

std::string clipboardText(const std::string& report) {
  std::string text;
  text.reserve(report.size());
  for (std::size_t i = 0; i < report.size(); ++i)
    if (!(report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n')) text += report[i];
  return text;
}

}  // namespace distord
