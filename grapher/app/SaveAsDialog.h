#pragma once
// The save dialogs with help topics of their own: "Save As" of a project or a graph, so F1 in it
// tells what saving under another name does to the project and its graphs, "Print to PDF File"
// and "Save Diagram Settings".
#include <QString>
#include <memory>
#include <string_view>

#include "dialogs/FileDialogs.h"

class QFileDialog;
class QWidget;

namespace gradplot {

std::unique_ptr<QFileDialog> MakeSaveAsDialog(const QString& initialPath, std::string_view filter,
                                              const QString& defaultSuffix, QWidget* parent);
// The chosen path, or an empty text on Cancel.
QString AskSaveAs(const QString& initialPath, std::string_view filter, const QString& defaultSuffix, QWidget* parent,
                  const platform::RefusedName& refused = {});

inline constexpr std::string_view kDiagramSettingsFilter = "GradPlot Diagram Settings(*.gpo)|*.gpo|All Files (*.*)|*.*||";

// Where a graph is printed when no printer is installed.
std::unique_ptr<QFileDialog> MakePrintToPdfDialog(QWidget* parent);
std::unique_ptr<QFileDialog> MakeSaveDiagramSettingsDialog(QWidget* parent);
// The path chosen in the dialog, or an empty text on Cancel. A file of the suite's own that the
// save would replace (a CON file, an analysis's print file) is asked about by what it is.
QString ChosenSavePath(QFileDialog& dialog, const platform::RefusedName& refused = {});

}  // namespace gradplot
