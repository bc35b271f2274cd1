/*
 * Connects two project commands to their windows. One hands the document, a dialog host and a
 * library loader to the engine run; the other turns a kept report into a modal table dialog. Both
 * take their message boxes from the document and end at once when it has none.
 */
#include "runui/Analyze.h"

#include "runui/DialogRunHost.h"
#include "run/EngineLoader.h"
#include "library/ProgramFolder.h"
#include "run/SelectionLog.h"
#include "runui/SelectionSummaryDialog.h"

namespace gradwin::runui {

RunEnd analyzeProject(ProjectDocument& doc, const AnalyzeServices& services) {
  MessageBoxes* boxes = doc.services().boxes;
  if (!boxes) return RunEnd::Failed;
  DialogRunHost host(services, *boxes);
  run::LibraryLoader loader(platform::programFolder());
  return run::runEngine(doc, host, loader);
}

void showSelectionSummary(const ProjectDocument& doc, const std::optional<std::string>& engineReport,
                          const AnalyzeServices& services) {
  MessageBoxes* boxes = doc.services().boxes;
  if (!boxes) return;
  const int count = availableEnv(doc.settings());
  // The count comes from the current settings, not from the report. Without a report, or with a
  // count of zero or less, the parser is not called.
  if (!engineReport || count <= 0) {
    boxes->showNumbered("Unable to create report", kBoxExclamation, 4865, 3009);
    return;
  }
  const bool tests = doc.settings().permutationTest;
  auto log = run::parseSelectionLog(*engineReport, tests, count);
  if (!log) {
    boxes->showNumbered("Error parsing automated forward selection log", kBoxExclamation, 4866, 3010);
    return;
  }
  // The parsed log moves into the dialog, so it must not be read here afterwards.
  SelectionSummaryDialog dialog(services.mainWindow, std::move(*log), tests, *boxes, services.help);
  dialog.exec();
}

}  // namespace gradwin::runui
