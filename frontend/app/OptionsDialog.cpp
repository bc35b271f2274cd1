/*
 * Shows two settings as check boxes and hands the choice back on request: the constructor fills
 * the boxes, and chosen() writes their state into a settings value that the caller supplies. The
 * dialog stores no settings itself, so the caller has to apply the result once the dialog is
 * accepted.
 */
#include "app/OptionsDialog.h"

#include "help/ContextHelpMode.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace gradwin {
namespace {

constexpr int kHelpOptions = 1236;

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent, const AppSettings& settings, std::function<void(int)> openHelp)
    : QDialog(parent) {
  setWindowTitle(tr("Gradix Options"));
  noProgress_ = new QCheckBox(tr("&Do not display progress box during analysis"));
  overwrite_ = new QCheckBox(tr("&Overwrite old analysis output"));
  platform::ContextHelpMode::setContext(noProgress_, 1237);
  platform::ContextHelpMode::setContext(overwrite_, 1238);
  // The box says "do not" where the setting says "show", so the value is inverted here and again
  // in chosen().
  noProgress_->setChecked(!settings.showProgressBox);
  overwrite_->setChecked(settings.deleteOldLog);

  auto* group = new QGroupBox(tr("Available options"));
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(noProgress_);
  groupLayout->addWidget(overwrite_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [openHelp] { openHelp(kHelpOptions); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
}

// Works on a copy, so settings that the dialog does not show pass through unchanged.
AppSettings OptionsDialog::chosen(AppSettings settings) const {
  settings.showProgressBox = !noProgress_->isChecked();
  settings.deleteOldLog = overwrite_->isChecked();
  return settings;
}

}  // namespace gradwin
