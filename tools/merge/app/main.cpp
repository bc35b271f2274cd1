// GradMerg: combines the variables of several data files into one merged table.
#include <QApplication>

#include "locale/CNumericLocale.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "merge/app/MergeDialog.h"
#include "dialogs/MessageBoxPrompt.h"
#include "common/ToolsReaderLibrary.h"
#include "files/OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  // On Unix, QApplication takes the user's locale when it is built, so the numeric locale has to
  // be set after it.
  platform::useCNumericLocale();
  platform::MessageBoxPrompt prompt(nullptr, "GradMerge");

  // The dialog uses an entry of this library, so the library is declared first and outlives it.
  const std::optional<tools::ReaderLibrary> reader = tools::loadReaderLibrary(prompt);
  if (!reader) return 1;

  platform::HelpService help(platform::HelpService::besideProgram("gradmerg"), "GradMerge Help");
  platform::ContextHelpMode contextHelp(help);
  merge::MergeDialog dialog(reader->entry, prompt, &help);
  // The prompt was needed for loading the reader, before there was a window, so it gets its parent
  // only now.
  prompt.setParentWindow(&dialog);
  dialog.exec();
  help.quit();
  return 0;
}
