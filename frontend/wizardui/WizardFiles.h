#pragma once
// The file dialogs of the wizard's Browse buttons, each with the filter of its field.
#include <QString>

class QWidget;

namespace gradwin::wizardui {

// The path chosen for the Browse button `button` (Data Files and Permutation Type pages),
// starting from `current`; empty on Cancel.
QString chooseWizardFile(QWidget* parent, int button, const QString& current);

}  // namespace gradwin::wizardui
