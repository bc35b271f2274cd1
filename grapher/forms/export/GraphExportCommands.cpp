/*
 * Runs the graph view's export, copy and describe commands. A file export builds its save dialog
 * with a name derived from the graph and its project, runs it with the caller's check for refused
 * names and, once it is accepted, hands the chosen path to the writer and shows the messages that
 * come back. The bitmap and PNG commands share PixelExport and differ only in a flag. Copying
 * needs no dialog, and describing only runs one. The Make functions build the dialogs without
 * showing them, which leaves the running and the writing to the commands.
 */
#include "forms/export/GraphExportCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DisplayText.h"
#include "draw/qt/QtTextMeasurer.h"
#include "dialogs/FileDialogs.h"
#include "forms/TopicSaveDialog.h"
#include "forms/export/ExportMessages.h"
#include "forms/export/GraphDescriptionDialog.h"
#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "graph/document/GraphDoc.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ExportText.h"
#include "graph/export/IllustratorFile.h"
#include "graph/export/Metafiles.h"
#include "graph/export/MetafileType.h"
#include "graph/export/qt/ClipboardPicture.h"
#include "graph/export/qt/PictureExport.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {
namespace {

// Shows the wait cursor for as long as the object lives, so each return path restores it. Qt
// stacks override cursors, and copying is disabled because a second destructor would pop one too
// many.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Proposes a file name from the graph's path, its title and the project's path; a graph without a
// project passes an empty project path. ext carries its dot, as in ".png".
QString DefaultName(const graph::GraphDoc& doc, const std::string& title, const char* ext) {
  const grapher::ProjectDoc* project = doc.GetProjectDoc();
  const std::string projectPath = project ? project->GetPathName() : "";
  return platform::displayPath(graph::DefaultExportPath(doc.PathName(), title, projectPath, ext));
}

// value(0) yields an empty string when nothing is selected, where indexing the list would be out
// of range.
std::string ChosenPath(const QFileDialog& dialog) { return platform::pathOf(dialog.selectedFiles().value(0)); }

void PixelExport(graph::GraphDoc& doc, const std::string& title, int& defaultDpi, bool showTips, QWidget* parent,
                 bool png, const platform::RefusedName& refused) {
  // Checked before the dialog is built, so a graph with nothing to draw ends in a message and no
  // file name is asked for.
  std::optional<graph::BitmapExportOptions> options = PixelExportOptions(doc, defaultDpi, png);
  if (!options) {
    ShowExportMessage(parent, graph::kEmptyGraphMessage);
    return;
  }
  // The dialog keeps a reference to *options and changes it as the user picks, so options is
  // declared first and outlives it; after the run it holds the choices made.
  const std::unique_ptr<SaveAsBitmapDialog> dialog = MakePixelExportDialog(doc, title, *options, showTips, parent);
  if (!platform::runSaveDialog(*dialog, refused)) return;
  // Set after acceptance, so cancelling leaves the caller's default alone; the new value stays
  // even if the writer then reports a problem.
  defaultDpi = static_cast<int>(options->Resolution());
  // PNG ignores the colour depth; for a bitmap it decides between the 24-bit and the 8-bit format.
  const graph::PixelFileFormat format = png                     ? graph::PixelFileFormat::kPng
                                        : options->TrueColour() ? graph::PixelFileFormat::kBmp24
                                                                : graph::PixelFileFormat::kBmp8;
  const WaitCursor wait;
  const draw::QtTextMeasurer measurer;
  ShowExportResult(parent, graph::ExportPixelPicture(doc, title, ChosenPath(*dialog), format, defaultDpi,
                                                     {options->PixelWidth(), options->PixelHeight()}, measurer));
}

}  // namespace

std::optional<graph::BitmapExportOptions> PixelExportOptions(const graph::GraphDoc& doc, int defaultDpi, bool png) {
  const std::optional<graph::ExportGeometry> geometry = graph::SetupBmpRectangles(doc);
  if (!geometry) return std::nullopt;
  // The options receive a tenth of each geometry figure: a width of 1500 is passed as 150.
  return graph::BitmapExportOptions(geometry->width * 0.1, geometry->height * 0.1, defaultDpi, png);
}

// The extension follows the options' own PNG flag, so the proposed name and the dialog's file
// filter agree. The dialog refers to options, which the caller has to keep alive as long as the
// dialog.
std::unique_ptr<SaveAsBitmapDialog> MakePixelExportDialog(const graph::GraphDoc& doc, const std::string& title,
                                                          graph::BitmapExportOptions& options, bool showTips,
                                                          QWidget* parent) {
  return std::make_unique<SaveAsBitmapDialog>(DefaultName(doc, title, options.IsPng() ? ".png" : ".bmp"), options,
                                              showTips, parent);
}

std::unique_ptr<SaveAsMetafileDialog> MakeMetafileExportDialog(const graph::GraphDoc& doc, const std::string& title,
                                                               bool showTips, QWidget* parent) {
  return std::make_unique<SaveAsMetafileDialog>(DefaultName(doc, title, ".wmf"), showTips, parent);
}

// components stays empty when the graph has no diagram or the diagram has no contents, and the
// interpretation is asked for all the same. A missing project or description is passed as a null
// pointer, which keeps "no description" apart from an empty text.
std::unique_ptr<GraphDescriptionDialog> MakeDescriptionDialog(const graph::GraphDoc& doc, bool showPictures,
                                                              bool showTips, QWidget* parent) {
  std::vector<graph::PlotCompInfo> components;
  if (const graph::CDiagram* diagram = doc.GetFirstDiagram(); diagram && diagram->Contents())
    diagram->Contents()->GetComponentsInfo(components);
  const grapher::ProjectDoc* project = doc.GetProjectDoc();
  std::string description;
  const bool described = doc.GetDescription(description);
  return std::make_unique<GraphDescriptionDialog>(
      graph::InterpretDiagram(components, project ? &project->GetConInfo() : nullptr, described ? &description : nullptr,
                              showPictures),
      showTips, parent);
}

std::unique_ptr<QFileDialog> MakeIllustratorExportDialog(const QString& defaultName, QWidget* parent) {
  return MakeTopicSaveDialog(
      {defaultName, "Adobe Illustrator Files (*.ai)|*.ai|All Files (*.*)|*.*||", "ai", "Export in Adobe Illustrator format"},
      247, parent);
}

std::unique_ptr<QFileDialog> MakeIllustratorExportDialog(const graph::GraphDoc& doc, const std::string& title,
                                                         QWidget* parent) {
  return MakeIllustratorExportDialog(DefaultName(doc, title, ".ai"), parent);
}

// Unlike the other file exports, this one answers a cancelled dialog with a message.
void ExportIllustratorCommand(graph::GraphDoc& doc, const std::string& title, QWidget* parent,
                              const platform::RefusedName& refused) {
  const std::unique_ptr<QFileDialog> dialog = MakeIllustratorExportDialog(doc, title, parent);
  if (!platform::runSaveDialog(*dialog, refused)) {
    ShowExportMessage(parent, "Graph export cancelled!");
    return;
  }
  const WaitCursor wait;
  ShowExportResult(parent, graph::ExportIllustrator(doc, title, ChosenPath(*dialog)));
}

void ExportMetafileCommand(graph::GraphDoc& doc, const std::string& title, bool showTips, QWidget* parent,
                           const platform::RefusedName& refused) {
  const std::unique_ptr<SaveAsMetafileDialog> dialog = MakeMetafileExportDialog(doc, title, showTips, parent);
  if (!platform::runSaveDialog(*dialog, refused)) return;
  const WaitCursor wait;
  const draw::QtTextMeasurer measurer;
  // The file's extension decides the format; a name without one took the chosen type's.
  const std::string path = ChosenPath(*dialog);
  // The type box counts only when the extension settles nothing, as can happen with a name picked
  // under All Files.
  const bool enhanced = graph::EnhancedByExtension(path).value_or(graph::IsEnhancedMetafileType(dialog->MetafileType()));
  ShowExportResult(parent, graph::ExportMetafile(doc, title, path, enhanced, measurer));
}

void ExportBitmapCommand(graph::GraphDoc& doc, const std::string& title, int& defaultDpi, bool showTips,
                         QWidget* parent, const platform::RefusedName& refused) {
  PixelExport(doc, title, defaultDpi, showTips, parent, false, refused);
}

void ExportPngCommand(graph::GraphDoc& doc, const std::string& title, int& defaultDpi, bool showTips,
                      QWidget* parent, const platform::RefusedName& refused) {
  PixelExport(doc, title, defaultDpi, showTips, parent, true, refused);
}

void CopyGraphCommand(graph::GraphDoc& doc, QWidget* parent) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard) {
    ShowExportMessage(parent, "Clipboard not available for copying");
    return;
  }
  const WaitCursor wait;
  const draw::QtTextMeasurer measurer;
  // Null data means there is nothing to draw; the clipboard then keeps what it held, since it is
  // written to only in the last step.
  std::unique_ptr<QMimeData> data = graph::GraphClipboardData(doc, measurer);
  if (!data) {
    ShowExportMessage(parent, graph::kEmptyGraphMessage);
    return;
  }
  clipboard->setMimeData(data.release());
}

void DescribeContentsCommand(graph::GraphDoc& doc, bool showPictures, bool showTips, QWidget* parent) {
  // exec blocks until the dialog is closed, and the temporary pointer deletes the dialog at the
  // end of the statement.
  MakeDescriptionDialog(doc, showPictures, showTips, parent)->exec();
}

}  // namespace gradplot
