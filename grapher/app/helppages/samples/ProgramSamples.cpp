// The program's settings sheets, the attribute "Properties" sheet of a selection, the graph's
// export and description dialogs, the file-open dialog and the program's own small windows,
// each as its command opens it.
#include <QFileDialog>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/helppages/samples/SampleLists.h"
#include "app/helppages/samples/SampleProject.h"
#include "app/helppages/samples/SheetPages.h"
#include "app/PreviewFileDialog.h"
#include "app/SaveAsDialog.h"
#include "app/TipDialog.h"
#include "app/WorkspaceDialog.h"
#include "app/ZoomDialog.h"
#include "forms/export/GraphDescriptionDialog.h"
#include "forms/export/GraphExportCommands.h"
#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/DiagramSettingsDialog.h"

namespace gradplot::helppages {
namespace {

// The pages of the attribute sheets, in their order.
enum AttributePage { kColor, kLine, kFill, kSymbol, kFont };

std::unique_ptr<QWidget> DiagramSettingsAt(SampleProject& data, int page) {
  auto dialog = std::make_unique<DiagramSettingsDialog>(data.settings, data.messages, data.options.showTips);
  dialog->setWindowTitle(QStringLiteral("Diagram Settings"));
  ShowSheetPage(dialog->Tabs(), *dialog->Frame(), page);
  return dialog;
}

// The "Properties" sheet of the samples' symbols of two classes in a diagram: every page
// applies, and the colours differ.
std::unique_ptr<QWidget> PropertiesAt(SampleProject& data, AttributePage page) {
  graph::CDiagrAttributes& table = data.settings.diagrAttributes;
  auto& selection = data.keep<graph::CompAttributes>();
  selection.Merge(table.symbols[1][0]);
  selection.Merge(table.symbols[1][1]);
  selection.mask |= graph::kAttrFont | graph::kAttrFontSize;
  auto sheet = std::make_unique<PropertiesSheet>(data.messages, data.options.showTips);
  sheet->SetSelection(&selection, nullptr);
  sheet->Model().Activate();
  sheet->Sheet()->Refresh();
  ShowSheetPage(sheet->Model().tabs, *sheet->Sheet()->Frame(), page);
  return sheet;
}

}  // namespace

std::vector<DialogSample> ProgramSamples(SampleProject& data) {
  const bool& showTips = data.options.showTips;
  const std::string graphTitle = SampleProject::kGraphFile;
  return {
      {104,
       [&] {
         auto& book = data.keep<TipBook>(openTipBook(GRADIX_SOURCE_DIR "/grapher/app/tips.txt", data.tips));
         return std::make_unique<TipDialog>(book, showTips);
       }},
      {151,
       [&] {
         // A graph at 100%, offering the zooms that fit its page's width and its whole page.
         auto& factor = data.keep<double>(1.0);
         return std::make_unique<ZoomDialog>(factor, 83, 61, showTips);
       }},
      {241, [&] { return std::make_unique<WorkspaceDialog>(data.options); }},
      {237, [&] { return DiagramSettingsAt(data, DiagramSettingsDialog::kProperties1); }},
      {238, [&] { return DiagramSettingsAt(data, DiagramSettingsDialog::kProperties2); }},
      {162,
       [&] {
         return std::make_unique<VisualAttributesDialog>(data.settings.diagrAttributes, data.messages, showTips);
       }},
      {147, [&] { return PropertiesAt(data, kColor); }},
      {148, [&] { return PropertiesAt(data, kLine); }},
      {150, [&] { return PropertiesAt(data, kFill); }},
      {149, [&] { return PropertiesAt(data, kSymbol); }},
      {107, [&] { return PropertiesAt(data, kFont); }},
      {169, [&, graphTitle] { return MakeMetafileExportDialog(data.graph(), graphTitle, showTips, nullptr); }},
      {175,
       [&, graphTitle] {
         // The bitmap's dialog: the PNG one is the same without the colour depth.
         auto& options = data.keep<graph::BitmapExportOptions>(
             PixelExportOptions(data.graph(), data.options.defaultBmpDpi, false).value());
         return MakePixelExportDialog(data.graph(), graphTitle, options, showTips, nullptr);
       }},
      {247, [&, graphTitle] { return MakeIllustratorExportDialog(data.graph(), graphTitle, nullptr); }},
      {248,
       [&] {
         // The project's "Save As", in its folder under its own name; a graph's is the same.
         const QString project = QString::fromStdString((data.folder() / "valley.gpw").string());
         return MakeSaveAsDialog(project, "GradPlot Projects (*.gpw)|*.gpw|All Files (*.*)|*.*||", QStringLiteral("gpw"),
                                 nullptr);
       }},
      {249, [] { return MakePrintToPdfDialog(nullptr); }},
      {250, [] { return MakeSaveDiagramSettingsDialog(nullptr); }},
      {196, [&] { return MakeDescriptionDialog(data.graph(), data.options.descriptionBitmaps, showTips, nullptr); }},
      {221,
       [&] {
         // "Open Graph" in the project's folder, the example's graph selected.
         const QString graph = QString::fromStdString((data.folder() / SampleProject::kGraphFile).string());
         auto dialog = std::make_unique<PreviewFileDialog>(PreviewKind::Graph, showTips);
         dialog->setDirectory(QString::fromStdString(data.folder().string()));
         dialog->selectFile(graph);
         dialog->showPreview({graph});
         return dialog;
       }},
  };
}

}  // namespace gradplot::helppages
