/*
 * Adds the ordination and XY plot contents and their components to the shared graph class
 * registry, each with the host its objects will use, and then has the model classes registered
 * with the host's model services.
 */
#include "plots/PlotClasses.h"

#include "graph/objects/GraphClasses.h"
#include "models/ModelClasses.h"
#include "plots/PlotCompModel.h"
#include "plots/PlotCompSymbols.h"
#include "plots/PlotCompVectors.h"
#include "plots/PlotContentsOrd.h"
#include "plots/PlotHost.h"
#include "plots/xy/components/PlotCompXYModel2D.h"
#include "plots/xy/components/PlotCompXYModel3D.h"
#include "plots/xy/components/PlotCompXYSymbols.h"
#include "plots/xy/contents/PlotContentsXY.h"

namespace graph::plots {

void RegisterPlotClasses(const PlotHost& host) {
  // Must stay a reference: additions to a copy would be lost when this function returns.
  ClassRegistry& r = GraphClasses();
  r.Add<CPlotContentsOrd>(GraphObject::kSchema, host);
  r.Add<CPlotContentsXY>(GraphObject::kSchema, host);
  r.Add<CPlotCompXYModel2D>(GraphObject::kSchema, host);
  r.Add<CPlotCompXYModel3D>(GraphObject::kSchema, host);
  r.Add<CPlotCompXYSymbols>(GraphObject::kSchema, host);
  r.Add<CPlotCompSymbols>(GraphObject::kSchema, host);
  r.Add<CPlotCompVectors>(GraphObject::kSchema, host);
  r.Add<CPlotCompModel>(GraphObject::kSchema, host);
  // The fitted models that the components keep.
  models::RegisterModelClasses(host.Models());
}

}  // namespace graph::plots
