#include "PcoaDialogModel.h"

#include <charconv>

#include "Printed.h"

namespace distord {

std::optional<std::string> PcoaDialogModel::take(DistordOptions controls, const std::string& occurrenceText) {
  const std::size_t start = occurrenceText.find_first_not_of(' ');
  const std::size_t end = occurrenceText.find_last_not_of(' ');
  int value = 0;
  bool number = start != std::string::npos;
  if (number) {
    const char* first = occurrenceText.data() + start;
    const char* last = occurrenceText.data() + end + 1;
    if (*first == '+') ++first;
    const auto [stop, error] = std::from_chars(first, last, value);
    number = error == std::errc() && stop == last;
  }
  if (!number) return std::string("Please enter an integer.");
  if (value < kMinOccurrencesLow || value > kMinOccurrencesHigh)
    return printed("Please enter an integer between %i and %i.", kMinOccurrencesLow, kMinOccurrencesHigh);
  // The input field holds at most 255 characters: a longer path (from Browse) is refused, not cut.
  if (controls.inputPath.size() > static_cast<std::size_t>(kMaxPathLength))
    return printed("Please enter no more than %i characters.", kMaxPathLength);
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
