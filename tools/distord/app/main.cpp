// Distord: principal coordinates of a data file or a distance matrix, written as a data file.
#include <QApplication>

#include "CNumericLocale.h"
#include "HelpService.h"
#include "MessageBoxPrompt.h"
#include "PcoaDialog.h"
#include "ReaderLibrary.h"
#include "OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  platform::MessageBoxPrompt prompt(nullptr, "Distord");

  const std::optional<tools::ReaderLibrary> reader = tools::loadReaderLibrary(prompt);
  if (!reader) return 1;

  platform::HelpService help(platform::HelpService::besideProgram("distord"), "Distord Help");
  distord::PcoaDialog dialog(reader->entry, prompt, &help);
  prompt.setParentWindow(&dialog);
  dialog.exec();
  help.quit();
  return 0;
}
