#pragma once
// The graph view's export commands, each run from its menu entry with the graph and the view as
// parent: Illustrator, metafile, bitmap and PNG files, the clipboard copy and the description of
// the diagram. title is the document's title, as the project log names the graph.
#include <memory>
#include <optional>
#include <string>

#include "dialogs/FileDialogs.h"
#include "graph/export/BitmapExportOptions.h"

class QFileDialog;
class QString;
class QWidget;

namespace graph {
class GraphDoc;
}

namespace gradplot {

class GraphDescriptionDialog;
class SaveAsBitmapDialog;
class SaveAsMetafileDialog;

// Each export's file dialog asks again for a name `refused` turns down (a file the program keeps
// from saves), before anything asks whether it is to be replaced.
void ExportIllustratorCommand(graph::GraphDoc& doc, const std::string& title, QWidget* parent,
                              const platform::RefusedName& refused);
void ExportMetafileCommand(graph::GraphDoc& doc, const std::string& title, bool showTips, QWidget* parent,
                           const platform::RefusedName& refused);
// defaultDpi is the application's "DefaultBmpDpi": the dialog starts from it and the chosen
// resolution becomes it.
void ExportBitmapCommand(graph::GraphDoc& doc, const std::string& title, int& defaultDpi, bool showTips,
                         QWidget* parent, const platform::RefusedName& refused);
void ExportPngCommand(graph::GraphDoc& doc, const std::string& title, int& defaultDpi, bool showTips,
                      QWidget* parent, const platform::RefusedName& refused);
void CopyGraphCommand(graph::GraphDoc& doc, QWidget* parent);
// showPictures is the application's "DescriptionBitmaps".
void DescribeContentsCommand(graph::GraphDoc& doc, bool showPictures, bool showTips, QWidget* parent);

// The dialogs the commands run, built on the graph but not shown. The bitmap and PNG pictures'
// size and resolution; none for a graph with nothing to draw.
std::optional<graph::BitmapExportOptions> PixelExportOptions(const graph::GraphDoc& doc, int defaultDpi, bool png);
std::unique_ptr<SaveAsBitmapDialog> MakePixelExportDialog(const graph::GraphDoc& doc, const std::string& title,
                                                          graph::BitmapExportOptions& options, bool showTips,
                                                          QWidget* parent);
std::unique_ptr<SaveAsMetafileDialog> MakeMetafileExportDialog(const graph::GraphDoc& doc, const std::string& title,
                                                               bool showTips, QWidget* parent);
std::unique_ptr<QFileDialog> MakeIllustratorExportDialog(const graph::GraphDoc& doc, const std::string& title,
                                                         QWidget* parent);
std::unique_ptr<QFileDialog> MakeIllustratorExportDialog(const QString& defaultName, QWidget* parent);
std::unique_ptr<GraphDescriptionDialog> MakeDescriptionDialog(const graph::GraphDoc& doc, bool showPictures,
                                                              bool showTips, QWidget* parent);

}  // namespace gradplot
