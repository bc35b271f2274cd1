#pragma once
// The About box.
#include <QDialog>

namespace distord {

class PcoaAboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PcoaAboutDialog(QWidget* parent = nullptr);
};

}  // namespace distord
