#include "GraphClasses.h"

#include "grlabel.h"
#include "grline.h"
#include "grplanar.h"
#include "grpolyline.h"
#include "grsymbol.h"
#include "GrPieSymbol.h"
#include "parts/DiagrComposite.h"

namespace graph {

const ClassRegistry& GraphClasses() {
  static const ClassRegistry registry = [] {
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
    return r;
  }();
  return registry;
}

}  // namespace graph
