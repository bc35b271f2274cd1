#pragma once
// What plots ask of the program that shows them: the global settings new diagrams start from,
// the class fills of pie wedges and message boxes (its shell), yes/no questions, the shell of the
// response models they fit, and the dialogs that let the user approve what a plot proposes.
// Every plot object is made with its host; tests and render programs give stubs and no dialogs,
// so proposals stand as after OK.
#include <functional>
#include <string>

#include "graph/services/ShellServices.h"

namespace grapher {
class UserMessages;
}  // namespace grapher
namespace models {
class ModelShell;
}  // namespace models

namespace graph::plots {

class PlotDialogs;

// A handle on the program's services, copied into each plot object; they must outlive it.
class PlotHost {
 public:
  PlotHost(ShellServices& shell, grapher::UserMessages& questions, models::ModelShell& models,
           PlotDialogs* dialogs)
      : shell_(&shell), questions_(&questions), models_(&models), dialogs_(dialogs) {}

  DiagramSettings& Settings() const { return shell_->GlobalSettings(); }
  const ClassFillSource& ClassFills() const { return *shell_; }
  void ShowMessage(const std::string& text) const { shell_->ShowMessage(text); }
  grapher::ProjectLogSink& ProjectLog() const { return shell_->ProjectLog(); }
  grapher::UserMessages& Questions() const { return *questions_; }
  models::ModelShell& Models() const { return *models_; }
  // Null where no one is asked.
  PlotDialogs* Dialogs() const { return dialogs_; }
  // Long work of a plot (a model's fit), beside the program's windows; false when cancelled.
  bool RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) const {
    return shell_->RunBesideWindows(work);
  }

 private:
  ShellServices* shell_;
  grapher::UserMessages* questions_;
  models::ModelShell* models_;
  PlotDialogs* dialogs_;
};

}  // namespace graph::plots
