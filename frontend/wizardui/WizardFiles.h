#pragma once
// The file dialogs of the wizard's Browse buttons, each with the title and filter of its field.
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace gradwin::wizardui {

// The path chosen for the Browse button `button` (Data Files and Permutation Type pages),
// starting from `current`; empty on Cancel. A relative `current` and an empty one start in
// the project's folder, where the project finds its relative names. The SOL file's save dialog
// asks again for a name `refusedSolution` turns down (true, having said why).
QString chooseWizardFile(QWidget* parent, int button, const QString& current, const std::filesystem::path& projectFolder,
                         const std::function<bool(const std::string&)>& refusedSolution);

}  // namespace gradwin::wizardui
