/*
 * Holds one program-wide pointer, null until installed; a later install replaces it, deleting
 * nothing.
 */
#include "plots/PlotDialogs.h"

namespace graph::plots {

namespace {
PlotDialogs* installed = nullptr;
}  // namespace

PlotDialogs* InstalledPlotDialogs() { return installed; }

void InstallPlotDialogs(PlotDialogs* dialogs) { installed = dialogs; }

}  // namespace graph::plots
