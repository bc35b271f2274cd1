#pragma once
// A save dialog of the programs' own kind (FileDialogs.h) with its help topic (DialogTopic.h), for
// the save dialogs that are made before they are shown.
#include <QFileDialog>
#include <memory>

#include "dialogs/FileDialogs.h"
#include "forms/DialogTopic.h"

namespace gradplot {

inline std::unique_ptr<QFileDialog> MakeTopicSaveDialog(const platform::FileDialogRequest& request, int topic,
                                                        QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  platform::setUpSaveDialog(*dialog, request);
  SetDialogTopic(*dialog, topic);
  return dialog;
}

}  // namespace gradplot
