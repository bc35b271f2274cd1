#pragma once
// The file dialog of the metafile export, extended with the choice between an enhanced and a
// placeable metafile that keeps the file's extension in step with the type.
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
  void SetEnhanced(bool enhanced);

  QComboBox* type_;
};

}  // namespace gradplot
