// Renders the setup wizard with each of its built pages to a PNG file, and each page beside
// its help topic:
//   wizard_screenshots FOLDER
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "wizardui/AddItemsDialog.h"
#include "help/HelpService.h"
#include "wizard/ItemWeightsPage.h"
#include "wizard/PageList.h"
#include "wizardui/WizardDialog.h"

// Fills a project document in memory with a made-up analysis, then drives one wizard dialog over
// it and saves what the widgets draw. The first pass grabs each listed page alone; the second
// shows the pages again and joins each to its help topic; last comes the dialog for adding sample
// weights. The passes share the dialog and the document, so the settings are filled before the
// dialog is built. An image that cannot be saved ends the run with status 1, a wrong argument
// count with 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wizard_screenshots FOLDER\n");
    return 2;
  }
  // Qt needs the application object before any widget or pixmap is made.
  QApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // Makes the folder itself with any missing parents; one that exists is left as it is.
  folder.mkpath(".");

  gradwin::ProjectDocument doc({});
  gradwin::ProjectSettings& s = doc.settings();
  s.speciesFile = "/home/user/valley/valley_species.dta";
  s.envFile = "/home/user/valley/valley_env.dta";
  s.covarFile = "/home/user/valley/valley_cov.dta";
  s.solFile = "/home/user/valley/valley.sol";
  s.nSpecies = 32;
  s.nSamples = 30;
  s.nEnv = 7;
  s.nCovar = 2;
  s.analysisType = 6;
  s.scalingCode = 8;
  s.transformation = 1;
  s.nPermutations = 999;
  s.forwardSelection = s.autoSelection = s.permutationTest = true;
  s.bestK = 4;
  // The counts set above bound these loops, so they must come first: 30 samples give site1 to
  // site30.
  for (int i = 1; i <= s.nSamples; ++i) s.sampleNames.push_back("site" + std::to_string(i));
  for (int i = 1; i <= s.nSpecies; ++i) s.speciesNames.push_back("Spec" + std::to_string(i));
  s.envNames = {"Altitude", "Slope", "Moisture", "Sand", "Clay", "Grazing", "Manure"};
  s.covarNames = {"Year", "Plot"};
  s.covarProducts = {{0, 1}};
  s.envProducts = {{0, 0}, {0, 2}, {1, 3}};
  s.delSamples = {11, 4, 26};
  s.delEnv = {5};
  s.sampleWeights = {{1, 0.5f}, {6, 2.0f}, {19, 0.25f}};
  s.supplSpecies = {3, 7};
  s.blockCovar = {1};
  s.nBlocks = 1;
  s.blockSizes = {24};
  s.restrictionType = 3;
  s.blockRestrictions = {{.gridRows = 2, .splitGridRows = 2, .splitsPerWhole = 4, .wholePlotExch = 2,
                          .splitPlotExch = -5, .takeCount = 1, .skipCount = 2}};
  // The choice flags match the lists filled above: deleted samples and environmental variables,
  // supplementary species.
  s.deleteChoices = gradwin::kChoiceSamples | gradwin::kChoiceEnv;
  s.supplementChoices = gradwin::kChoiceSpecies;

  gradwin::wizardui::WizardDialog dialog(doc, {}, {});
  dialog.resize(640, 420);
  const int built[] = {1, 14, 2, 3, 9, 7, 6, 8, 5, 11, 10, 15, 39, 40, 16, 17, 35, 12, 18, 4, 19, 37, 21, 22, 23, 24, 25, 27, 28, 29, 32, 34, 20};
  for (const int id : built) {
    dialog.showPage(id);
    dialog.show();
    // Ids are padded to two digits, so page 1 gives wizard_page_01.png and page 39
    // wizard_page_39.png.
    const QString name = folder.filePath(QString("wizard_page_%1.png").arg(id, 2, 10, QChar('0')));
    if (!dialog.grab().save(name)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  // Each page with its help topic open beside it, as the Help button shows it.
  platform::HelpService help(GRADWIN_HELP_DIR, "Gradix for Windows Help");
  for (const int id : built) {
    dialog.showPage(id);
    const int context = dialog.controller().page(id).helpContext();
    // A page whose context is 0 gets no help image.
    if (context == 0) continue;
    help.showContext(static_cast<unsigned long>(context));
    help.window()->resize(460, 420);
    const QPixmap page = dialog.grab(), topic = help.window()->grab();
    QPixmap both(page.width() + topic.width() + 8, std::max(page.height(), topic.height()));
    // A new pixmap holds undefined pixels; the fill shows in the 8-pixel gap and below the shorter
    // picture.
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, page);
    painter.drawPixmap(page.width() + 8, 0, topic);
    // Painting ends before the pixmap is saved.
    painter.end();
    const QString name = folder.filePath(QString("wizard_help_%1.png").arg(id, 2, 10, QChar('0')));
    if (!both.save(name)) return 1;
  }
  help.quit();
  // The "Add Items" dialog of the sample weights page.
  auto& weights = static_cast<gradwin::wizard::ItemWeightsPage&>(dialog.controller().page(gradwin::wizard::kWeightSamples));
  dialog.showPage(gradwin::wizard::kWeightSamples);
  auto add = weights.startAdd();
  // When startAdd gives nothing, this image is left out and the run still ends with 0.
  if (add) {
    gradwin::wizardui::AddItemsDialog addDialog(*add, [] { return false; }, {});
    addDialog.resize(320, 360);
    addDialog.show();
    if (!addDialog.grab().save(folder.filePath("wizard_add_items.png"))) return 1;
  }
  return 0;
}
