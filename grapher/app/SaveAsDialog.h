#pragma once
// "Save As" of a project or a graph: the save dialog with its own help topic, so F1 in it
// tells what saving under another name does to the project and its graphs.
#include <QString>
#include <memory>
#include <string_view>

class QFileDialog;
class QWidget;

namespace gradplot {

std::unique_ptr<QFileDialog> MakeSaveAsDialog(const QString& initialPath, std::string_view filter,
                                              const QString& defaultSuffix, QWidget* parent);
// The chosen path, or an empty text on Cancel.
QString AskSaveAs(const QString& initialPath, std::string_view filter, const QString& defaultSuffix, QWidget* parent);

}  // namespace gradplot
