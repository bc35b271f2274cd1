#include "GraphClasses.h"

#include "grlabel.h"
#include "grline.h"
#include "grplanar.h"
#include "grpolyline.h"
#include "grsymbol.h"
#include "GrPieSymbol.h"
#include "document/diagram.h"
#include "document/StoredValue.h"
#include "parts/DiagrComposite.h"
#include "plot/PlotClasses.h"
#include "plot/PlotContents.h"

namespace graph {

ClassRegistry& GraphClasses() {
  static ClassRegistry registry = [] {
    constexpr std::uint16_t kSchema = 256;
    ClassRegistry r;
    r.Add<CDiagrComposite>(kSchema);
    r.Add<CGrLine>(kSchema);
    r.Add<CGrArrow>(kSchema);
    r.Add<CGrPlanar>(kSchema);
    r.Add<CGrBar>(kSchema);
    r.Add<CGrBitmap>(kSchema);
    r.Add<CGrSymbol>(kSchema);
    r.Add<CGrLabel>(kSchema);
    r.Add<CGrPolyLine>(kSchema);
    r.Add<CGrPieSymbol>(kSchema);
    r.Add<CDiagram>(0x100);
    r.Add<CStoredValue>(0x100);
    AddPlotClasses(r);
    return r;
  }();
  return registry;
}

}  // namespace graph
