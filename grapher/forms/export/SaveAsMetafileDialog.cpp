#include "forms/export/SaveAsMetafileDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "FileDialogs.h"
#include "forms/export/ExtensionPanel.h"
#include "graph/export/MetafileType.h"

namespace gradplot {

SaveAsMetafileDialog::SaveAsMetafileDialog(const QString& defaultName, bool showTips, QWidget* parent)
    : QFileDialog(parent) {
  platform::setUpSaveDialog(
      *this, {defaultName, "Metafile files (*.wmf,*.emf)|*.wmf;*.emf|All Files (*.*)|*.*||", "emf", "Export Metafile"});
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
}

std::string SaveAsMetafileDialog::MetafileType() const { return type_->currentText().toStdString(); }

}  // namespace gradplot
