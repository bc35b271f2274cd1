// Pastgrad: a table copied from a spreadsheet to the clipboard becomes a data file.
#include <QApplication>

#include "locale/CNumericLocale.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "library/LibraryEntries.h"
#include "dialogs/MessageBoxPrompt.h"
#include "pastgrad/app/PastgradWindow.h"
#include "settings/ProfileFile.h"
#include "files/OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  // Comes after QApplication, whose constructor on Unix adopts the user's locale and would undo a
  // numeric locale set earlier.
  platform::useCNumericLocale();
  // Has no parent yet, so that a library that fails to load can be reported before there is a
  // window.
  platform::MessageBoxPrompt prompt(nullptr, "Pastgrad");

  const char* const kLibrary = "libpastconv.so";
  platform::LibraryEntries library(kLibrary);
  const pastgrad::Conversion conversion{library.take<PastgrdConvertWatchedEntry>("pastgrd_convert_watched")};
  if (!library.complete()) {
    prompt.tellAs("Pastgrad Error",
                  std::string("Cannot load the conversion library ") + kLibrary + ":\r\n" + library.whyMissing(),
                  platform::MessageIcon::Error);
    return 1;
  }

  platform::HelpService help(platform::HelpService::besideProgram("pastgrad"), "Pastgrad Help");
  platform::ContextHelpMode contextHelp(help);
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  // Declared last, so destroyed first: its destructor stores the options through the profile and
  // may report through the prompt, and its conversion points into the library, so all three must
  // outlive it.
  pastgrad::PastgradWindow window(conversion, prompt, help, profile);
  prompt.setParentWindow(&window);
  window.show();
  return app.exec();
}
