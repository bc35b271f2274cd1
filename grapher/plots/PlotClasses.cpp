#include "plots/PlotClasses.h"

#include "graph/objects/GraphClasses.h"
#include "models/ModelClasses.h"
#include "plots/PlotCompModel.h"
#include "plots/PlotCompSymbols.h"
#include "plots/PlotCompVectors.h"
#include "plots/PlotContentsOrd.h"
#include "plots/xy/components/PlotCompXYModel2D.h"
#include "plots/xy/components/PlotCompXYModel3D.h"
#include "plots/xy/components/PlotCompXYSymbols.h"
#include "plots/xy/contents/PlotContentsXY.h"

namespace graph::plots {

void RegisterPlotClasses() {
  static const bool done = [] {
    ClassRegistry& r = GraphClasses();
    r.Add<CPlotContentsOrd>(CObject::kSchema);
    r.Add<CPlotContentsXY>(CObject::kSchema);
    r.Add<CPlotCompXYModel2D>(CObject::kSchema);
    r.Add<CPlotCompXYModel3D>(CObject::kSchema);
    r.Add<CPlotCompXYSymbols>(CObject::kSchema);
    r.Add<CPlotCompSymbols>(CObject::kSchema);
    r.Add<CPlotCompVectors>(CObject::kSchema);
    r.Add<CPlotCompModel>(CObject::kSchema);
    // The fitted models that XY components keep.
    models::RegisterModelClasses();
    return true;
  }();
  (void)done;
}

}  // namespace graph::plots
