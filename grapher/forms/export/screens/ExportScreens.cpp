// Renders the export dialogs and the graph description to PNG files in the folder given as the
// only argument (scripts/screenshots.sh).
#include <QApplication>
#include <QDir>

#include "forms/export/GraphDescriptionDialog.h"
#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "project/imports/ConInfo.h"
#include "testing/Screenshots.h"

// Exit status is 0 only if each window was saved. `saved &=` calls saveWindow even after a
// failure, so one bad dialog doesn't keep the later ones from being rendered.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const QString name = folder.filePath(QStringLiteral("graph"));
  bool saved = true;

  // Sizes are in millimetres: 184.5 / 25.4 * 300 makes an image about 2179 pixels wide. The dialog
  // writes its choices back into this object, so it has to outlive the dialog.
  graph::BitmapExportOptions bitmap(184.5, 130.2, 300, false);
  gradplot::SaveAsBitmapDialog bitmapDialog(name + ".bmp", bitmap, true);
  saved &= platformtest::saveWindow(bitmapDialog, folder, "gradplot_export_bitmap", false);
  graph::BitmapExportOptions png(184.5, 130.2, 100, true);
  gradplot::SaveAsBitmapDialog pngDialog(name + ".png", png, true);
  saved &= platformtest::saveWindow(pngDialog, folder, "gradplot_export_png", false);
  gradplot::SaveAsMetafileDialog metafileDialog(name + ".wmf", true);
  saved &= platformtest::saveWindow(metafileDialog, folder, "gradplot_export_metafile", false);

  grapher::ConInfo cca;
  cca.analysisType = 5;
  cca.scalingCode = 9;
  // Only the first two lines reach the description, joined by a space; the third is there to be
  // dropped.
  const std::string description = "Ordination diagram [Axis 1 x Axis 2]\r\nwith Species and Samples\r\nCreated today";
  gradplot::GraphDescriptionDialog describe(
      graph::InterpretDiagram({{1, 1, 0, false, nullptr}, {1, 2, 0, false, nullptr}}, &cca, &description, true), true);
  saved &= platformtest::saveWindow(describe, folder, "gradplot_graph_description", false);
  return saved ? 0 : 1;
}
