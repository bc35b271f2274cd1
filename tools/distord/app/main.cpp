// Distord: principal coordinates of a data file or a distance matrix, written as a data file.
#include <QApplication>

#include "locale/CNumericLocale.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "dialogs/MessageBoxPrompt.h"
#include "distord/app/PcoaDialog.h"
#include "common/ToolsReaderLibrary.h"
#include "files/OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  // Comes after QApplication, whose constructor on Unix sets the locale from the user's
  // environment and would undo an earlier call.
  platform::useCNumericLocale();
  // Has no parent yet because loading the reader may need it before the dialog exists; the dialog
  // becomes its parent further down.
  platform::MessageBoxPrompt prompt(nullptr, "Distord");

  const std::optional<tools::ReaderLibrary> reader = tools::loadReaderLibrary(prompt);
  if (!reader) return 1;

  platform::HelpService help(platform::HelpService::besideProgram("distord"), "Distord Help");
  platform::ContextHelpMode contextHelp(help);
  // Declared after the reader, prompt and help it is given, so it is destroyed before them.
  distord::PcoaDialog dialog(reader->entry, prompt, &help);
  prompt.setParentWindow(&dialog);
  dialog.exec();
  help.quit();
  return 0;
}
