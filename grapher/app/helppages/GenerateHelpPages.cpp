// gradplot_help_pages [FOLDER]: writes the dialogs' help pages from the dialogs, built offscreen
// on an example project, into FOLDER (the source help folder by default).
#include <QApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/helppages/HelpPagesGenerator.h"
#include "app/helppages/Purposes.h"
#include "app/helppages/samples/DialogSamples.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc > 2) {
    std::cerr << "usage: gradplot_help_pages [FOLDER]\n";
    // 2 marks wrong usage, apart from EXIT_FAILURE for a run that failed.
    return 2;
  }
  // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
  // before; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path source(GRADIX_SOURCE_DIR);
  const fs::path folder = argc == 2 ? fs::path(argv[1]) : source / "grapher/app/help";
  try {
    std::ifstream purposesFile(source / "grapher/app/helppages/purposes.txt");
    const auto purposes = gradplot::helppages::ReadPurposes(purposesFile);
    // Built after QApplication, which widgets need.
    const gradplot::helppages::DialogSamples samples;
    const auto pages = gradplot::helppages::GeneratePages(samples.all(), purposes);
    // The folder comes into play only once the pages are generated, so an exception from an
    // earlier step stops the run before this write.
    gradplot::helppages::WriteHelpFolder(folder, pages);
    std::cout << pages.size() << " dialog pages written to " << folder.string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "gradplot_help_pages: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
