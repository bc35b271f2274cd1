#pragma once
// The dialogs the project's data commands open, in their window forms. This is the one place
// where the project's group, classification, series and item-list dialogs join the program.
#include <memory>

#include "commands/ProjectCommands.h"

class QWidget;

namespace gradplot {

std::unique_ptr<grapher::ProjectDialogs> makeProjectDialogs(QWidget* parent);

}  // namespace gradplot
