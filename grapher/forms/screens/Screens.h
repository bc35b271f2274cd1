#pragma once
// The pieces of the forms' screenshot program, which saves each group of forms in its own file.
#include <QDir>

#include "project/UserMessages.h"

namespace grapher {
class ProjectDoc;
}

// Message boxes that never show: the screenshots are taken without anyone to answer them.
struct NoMessages : grapher::UserMessages {
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return false; }
};

bool SaveSettingsScreens(const QDir& folder);
bool SaveModelScreens(const QDir& folder);
bool SaveSelectionScreens(const QDir& folder, grapher::ProjectDoc& project);
bool SavePlotSetupScreens(const QDir& folder, grapher::ProjectDoc& project);
