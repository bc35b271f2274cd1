#pragma once
// "Gradix Options": the progress box and overwriting old analysis output. Only OK changes
// the settings.
#include <QDialog>
#include <functional>

#include "services/AppSettings.h"

class QCheckBox;

namespace gradwin {

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(QWidget* parent, const AppSettings& settings, std::function<void(int)> openHelp);

  // The settings with the dialog's choices.
  AppSettings chosen(AppSettings settings) const;
  QCheckBox* noProgressBox() const { return noProgress_; }
  QCheckBox* overwriteOutput() const { return overwrite_; }

 private:
  QCheckBox* noProgress_;
  QCheckBox* overwrite_;
};

}  // namespace gradwin
