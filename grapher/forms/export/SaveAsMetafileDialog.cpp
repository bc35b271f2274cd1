/*
 * Keeps a type box and the file name's extension in step within a save dialog. A change of type
 * sets the default suffix and renames the selected file; a change of the current file sets the
 * type through SetEnhanced. The two handlers can set each other off, but this ends because a combo
 * box emits no change when given the index it already has.
 */
#include "forms/export/SaveAsMetafileDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <optional>
#include <vector>

#include "dialogs/DisplayText.h"
#include "dialogs/FileDialogs.h"
#include "forms/DialogTopic.h"
#include "forms/export/ExtensionPanel.h"
#include "graph/export/MetafileType.h"

namespace gradplot {

SaveAsMetafileDialog::SaveAsMetafileDialog(const QString& defaultName, bool showTips, QWidget* parent)
    : QFileDialog(parent) {
  platform::setUpSaveDialog(
      *this, {defaultName, "Metafile files (*.wmf,*.emf)|*.wmf;*.emf|All Files (*.*)|*.*||", "emf", "Export Metafile"});
  SetDialogTopic(*this, 169);
  auto* panel = new QWidget(this);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  type_ = new QComboBox(panel);
  for (const std::string& text : graph::MetafileTypeTexts()) type_->addItem(QString::fromStdString(text));
  row->addWidget(new QLabel(tr("Metafile file type:"), panel));
  row->addWidget(type_);
  row->addStretch();
  if (showTips) type_->setToolTip(tr("Select either the enhanced metafile or the 16-bit Aldus metafile format"));
  AddExtensionPanel(*this, panel);
  // The name and the type agree: the type starts as the proposed name's extension says, a
  // chosen type renames the file, and a file picked in the list sets the type.
  SetEnhanced(graph::EnhancedByExtension(platform::pathOf(defaultName)).value_or(true));
  // Connected after the starting type is set, so opening the dialog does not rename the proposed
  // file.
  connect(type_, &QComboBox::currentIndexChanged, this, [this] {
    const bool enhanced = graph::IsEnhancedMetafileType(MetafileType());
    setDefaultSuffix(enhanced ? "emf" : "wmf");
    const QString name = selectedFiles().value(0);
    // With no file selected Qt can report the current folder instead, which must not be taken for
    // a name to change.
    if (name.isEmpty() || QFileInfo(name).isDir()) return;
    const std::string renamed = graph::WithMetafileExtension(platform::pathOf(name), enhanced);
    selectFile(QFileInfo(platform::displayPath(renamed)).fileName());
  });
  connect(this, &QFileDialog::currentChanged, this, [this](const QString& path) {
    // An extension that settles neither type leaves the box as it is.
    if (const std::optional<bool> enhanced = graph::EnhancedByExtension(platform::pathOf(path))) SetEnhanced(*enhanced);
  });
}

void SaveAsMetafileDialog::SetEnhanced(bool enhanced) {
  const std::vector<std::string>& texts = graph::MetafileTypeTexts();
  // The box was filled from this same list in the same order, so i is also its index.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (graph::IsEnhancedMetafileType(texts[i]) == enhanced) type_->setCurrentIndex(static_cast<int>(i));
  // Set here as well, since the type box's handler does not run for the constructor's call or when
  // the index stays the same.
  setDefaultSuffix(enhanced ? "emf" : "wmf");
}

std::string SaveAsMetafileDialog::MetafileType() const { return type_->currentText().toStdString(); }

}  // namespace gradplot
