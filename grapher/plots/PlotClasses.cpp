#include "plots/PlotClasses.h"

#include "plots/PlotCompModel.h"
#include "plots/PlotCompSymbols.h"
#include "plots/PlotCompVectors.h"
#include "plots/PlotContentsOrd.h"
#include "plots/xy/components/PlotCompXYModel2D.h"
#include "plots/xy/components/PlotCompXYModel3D.h"
#include "plots/xy/components/PlotCompXYSymbols.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmModel.h"
#include "models/loess/LoessModel.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/selections/ClassInfo.h"

namespace graph {

void AddPlotClasses(ClassRegistry& r) {
  constexpr std::uint16_t kSchema = 256;
  r.Add<CPlotContentsOrd>(kSchema);
  r.Add<CPlotContentsXY>(kSchema);
  r.Add<CPlotCompXYModel2D>(kSchema);
  r.Add<CPlotCompXYModel3D>(kSchema);
  r.Add<CPlotCompXYSymbols>(kSchema);
  // The fitted models that XY components keep.
  r.Add<CModel>(kSchema);
  r.Add<models::CGlmModel>(kSchema);
  r.Add<models::CGamModel>(kSchema);
  r.Add<models::CLoessModel>(kSchema);
  r.Add<CPlotCompSymbols>(kSchema);
  r.Add<CPlotCompVectors>(kSchema);
  r.Add<CPlotCompModel>(kSchema);
}

}  // namespace graph
