#include "plots/testing/StubPlotHost.h"

#include "plots/PlotClasses.h"

namespace graph::plots::testing {

StubPlotHost::StubPlotHost(PlotDialogs* dialogs) : host_(StubShell(), questions, models, dialogs) {
  questions.answer = false;
  RegisterPlotClasses(host_);
}

void StubPlotHost::UseDialogs(PlotDialogs* dialogs) {
  host_ = PlotHost(StubShell(), questions, models, dialogs);
  RegisterPlotClasses(host_);
}

}  // namespace graph::plots::testing
