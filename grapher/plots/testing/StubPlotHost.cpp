/*
 * Joins a shell, recorded questions and a stub model shell into a plot host, and registers the
 * plot classes anew when the host is replaced for other dialogs.
 */
#include "plots/testing/StubPlotHost.h"

#include "plots/PlotClasses.h"

namespace graph::plots::testing {

StubPlotHost::StubPlotHost(PlotDialogs* dialogs) : StubPlotHost(StubShell(), dialogs) {}

StubPlotHost::StubPlotHost(ShellServices& shell, PlotDialogs* dialogs)
    : shell_(shell), host_(shell_, questions, models, dialogs) {
  questions.answer = false;
  models.projectLog = &shell.ProjectLog();
  RegisterPlotClasses(host_);
}

void StubPlotHost::UseDialogs(PlotDialogs* dialogs) {
  host_ = PlotHost(shell_, questions, models, dialogs);
  RegisterPlotClasses(host_);
}

}  // namespace graph::plots::testing
