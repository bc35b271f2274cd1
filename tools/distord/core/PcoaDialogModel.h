#pragma once
// The data of the main dialog: the options as the controls hold them, the check of the
// occurrence field when the values are taken, and which controls the matrix flag disables.
#include <optional>
#include <string>

#include "distord/core/DistordOptions.h"
#include "files/GivenConsent.h"

namespace distord {

inline constexpr int kMaxPathLength = 255;
inline constexpr int kMinOccurrencesLow = 1;
inline constexpr int kMinOccurrencesHigh = 1000;

class PcoaDialogModel {
 public:
  const DistordOptions& options() const { return options_; }

  // Takes the controls' values; on a bad occurrence field returns the message to show and
  // keeps the previous options.
  std::optional<std::string> take(DistordOptions controls, const std::string& occurrenceText);

  void setInputPath(std::string path) { options_.inputPath = std::move(path); }
  // The output file chosen in the save dialog, which asked the question of every write:
  // Calculate does not ask it again while the file stands as it did.
  void setOutputPath(std::string path) {
    outputConsent_ = platform::GivenConsent(path);
    options_.outputPath = std::move(path);
  }
  const platform::GivenConsent& outputConsent() const { return outputConsent_; }

  // The transformation, occurrence and distance controls serve data input only.
  bool dataControlsEnabled() const { return !options_.matrixInput; }

 private:
  DistordOptions options_;
  platform::GivenConsent outputConsent_;
};

// What "Yes" in the report dialog puts on the clipboard: the report with the system's line ends.
std::string clipboardText(const std::string& report);

}  // namespace distord
