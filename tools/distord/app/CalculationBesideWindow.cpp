#include "distord/app/CalculationBesideWindow.h"

#include "distord/core/Calculation.h"
#include "distord/core/Tables.h"
#include "dialogs/WindowThread.h"
#include "dialogs/WorkBesideWindows.h"

namespace distord {

std::optional<std::string> calculateBesideWindow(QWidget* window, DistordOptions options, GradDatDEntry reader,
                                                 platform::UserPrompt& prompt, platform::GivenConsent outputConsent) {
  platform::WindowThreadPrompt workerPrompt(prompt);
  std::optional<std::string> report;
  platform::runWithProgress(window, "Distord", [&](platform::WorkProgress& progress) {
    // The box tells the first stage from the start, before the reader's first report.
    progress.report(kReadingStage, 0.0);
    report = calculate(options, reader, workerPrompt, outputConsent, progress);
  });
  return report;
}

}  // namespace distord
