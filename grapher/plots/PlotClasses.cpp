// The plot classes that graph files carry, added to the graph model's registry.
#include "plot/PlotClasses.h"

#include "PlotCompModel.h"
#include "PlotCompSymbols.h"
#include "PlotCompVectors.h"
#include "PlotContentsOrd.h"
#include "components/PlotCompXYModel2D.h"
#include "components/PlotCompXYModel3D.h"
#include "components/PlotCompXYSymbols.h"
#include "gam/GamModel.h"
#include "glm/GlmModel.h"
#include "loess/LoessModel.h"
#include "contents/PlotContentsXY.h"
#include "rules/InclusionRuleCollection.h"
#include "selections/ClassInfo.h"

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
  grapher::CInclusionRuleCollection::AddRuleClasses(r);
}

}  // namespace graph
