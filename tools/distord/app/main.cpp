// Distord: principal coordinates of a data file or a distance matrix, written as a data file.
#include <QApplication>

#include "HelpService.h"
#include "MessageBoxPrompt.h"
#include "PcoaDialog.h"
#include "ProgramFolder.h"
#include "SharedLibrary.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::MessageBoxPrompt prompt(nullptr, "Distord");

  const char* const kReader = "libgraddatc.so";
  const platform::SharedLibrary reader = platform::SharedLibrary::load(kReader, platform::programFolder());
  const auto entry = reader.entry<GradDatCEntry>("_GRADDAT");
  if (!entry) {
    prompt.tell(std::string("Cannot load the data-file reader ") + kReader + ":\r\n" +
                    (reader.isLoaded() ? "it has no entry _GRADDAT" : reader.error()),
                platform::MessageIcon::Error);
    return 1;
  }

  platform::HelpService help(platform::HelpService::besideProgram("distord"), "Distord Help");
  distord::PcoaDialog dialog(entry, prompt, &help);
  prompt.setParentWindow(&dialog);
  dialog.exec();
  help.quit();
  return 0;
}
