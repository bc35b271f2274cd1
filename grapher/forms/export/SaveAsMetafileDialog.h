#pragma once
// The file dialog of the metafile export, extended with the choice between an enhanced and a
// placeable metafile.
#include <QFileDialog>
#include <string>

class QComboBox;

namespace gradplot {

class SaveAsMetafileDialog : public QFileDialog {
 public:
  SaveAsMetafileDialog(const QString& defaultName, bool showTips, QWidget* parent = nullptr);
  QComboBox* TypeBox() const { return type_; }
  // "Enhanced metafile" or "Placeable metafile".
  std::string MetafileType() const;

 private:
  QComboBox* type_;
};

}  // namespace gradplot
