// Renders the graphing program's project dialogs, filled with example content, to PNG files in
// the folder given as the only argument.
#include <QApplication>
#include <QDir>
#include <QListWidget>

#include "DeleteImportForm.h"
#include "Screenshots.h"
#include "variables/VarCollection.h"

namespace {

struct ExampleImports : grapher::ImportTarget {
  grapher::CVarCollection& GetImportedCollection() override { return collection; }
  grapher::CInteractionList& GetImportedPairs() override { return pairs; }
  grapher::CVarCollection collection;
  grapher::CInteractionList pairs;
};

struct NoMessages : grapher::UserMessages {
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  bool saved = true;

  ExampleImports imports;
  imports.collection.SetType(0x4010000);
  const int index = imports.collection.AddIndexVariable({1, 2, 3}, "An Index");
  for (const char* name : {"Moisture", "SoilDpth", "pH", "Hayfield", "Pasture"})
    imports.pairs.Add({imports.collection.AddFloatVariable({1, 2, 3}, name), index});
  NoMessages messages;
  grapher::CDeleteImportDlg deleteImport(imports, messages);
  gradplot::DeleteImportForm deleteForm(deleteImport);
  deleteForm.List()->item(1)->setSelected(true);
  saved = platformtest::saveWindow(deleteForm, folder, "gradplot-delete-import", false) && saved;

  return saved ? 0 : 1;
}
