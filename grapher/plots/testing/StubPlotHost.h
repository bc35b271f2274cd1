#pragma once
// The host of the plots that tests and render programs make: a stub shell's settings, messages
// and project log (the shared stub's unless one is given), questions answered No as a silent
// user would (or as a test scripts them), a stub models' shell logging to the same log, and
// dialogs only where a test scripts them.

#include "models/ModelShell.h"
#include "plots/PlotHost.h"
#include "project/tests/RecordingMessages.h"

namespace graph::plots::testing {

class StubPlotHost {
 public:
  // Registers the plot classes for this host, which must then outlive the plots made for it;
  // they ask the dialogs when given.
  explicit StubPlotHost(PlotDialogs* dialogs = nullptr);
  explicit StubPlotHost(ShellServices& shell, PlotDialogs* dialogs = nullptr);
  StubPlotHost(const StubPlotHost&) = delete;
  StubPlotHost& operator=(const StubPlotHost&) = delete;

  const PlotHost& Host() const { return host_; }
  // Plots made from now on (and read from files) ask these dialogs; null: none.
  void UseDialogs(PlotDialogs* dialogs);

  models::StubModelShell models;
  RecordingMessages questions;

 private:
  ShellServices& shell_;
  PlotHost host_;
};

}  // namespace graph::plots::testing
