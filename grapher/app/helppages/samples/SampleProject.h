#pragma once
// What the dialog samples show and point to: a CCA run of the bundled example made into a
// project with the selections a person sets on it and a graph of its samples, the program's settings records, and the
// models each window is built over, kept until the samples go.
#include <QDir>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "forms/QtProjectDialogs.h"
#include "forms/QtUserMessages.h"
#include "graph/document/GraphDoc.h"
#include "graph/settings/GlobalSettings.h"
#include "settings/IniSettingsStore.h"
#include "testing/TempFolder.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ScriptedProjectShell.h"

namespace gradplot::helppages {

class SampleProject {
 public:
  // Throws std::runtime_error when the example's run or its project cannot be made.
  SampleProject();
  ~SampleProject();
  SampleProject(const SampleProject&) = delete;
  SampleProject& operator=(const SampleProject&) = delete;

  grapher::ProjectDoc& project() { return *project_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Messages that show nothing, for what a sample asks of a model beyond building its window.
  grapher::UserMessages& quiet() { return shell_; }
  // A diagram of the project's samples, saved beside it, so the project links one graph.
  graph::GraphDoc& graph() { return *graph_; }
  static constexpr const char* kGraphFile = "samples.gph";
  // The bundled example's file of species traits.
  static std::filesystem::path traitsFile();

  // A window's model, made now and kept as long as this; later ones go first.
  template <class T, class... Args>
  T& keep(Args&&... args) {
    auto kept = std::make_shared<T>(std::forward<Args>(args)...);
    T& object = *kept;
    kept_.push_back(std::move(kept));
    return object;
  }

  // The program's message boxes, clipboard and project dialogs, none with a parent.
  QtUserMessages messages{nullptr};
  QtTextClipboard clipboard;
  QtProjectDialogs dialogs{nullptr, messages, {}};
  AppOptions options;
  graph::DiagramSettings settings;
  QDir home = testfolder::makeQDir();  // the settings file the tips' state is read from
  platform::IniSettingsStore tips{home.filePath(QStringLiteral("gradplot.ini")), QStringLiteral("Tip")};

 private:
  std::filesystem::path folder_;
  ScriptedProjectShell shell_;
  std::unique_ptr<grapher::ProjectDoc> project_;
  graph::plots::testing::StubPlotHost plots_;
  std::unique_ptr<graph::GraphDoc> graph_;
  std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace gradplot::helppages
