/*
 * Builds one registry of graph classes on the first call to GraphClasses and hands out that same
 * object from then on. The initialiser runs once, so a caller finds the classes below already
 * added. The returned reference is not const, so a class added through it later is seen by every
 * user of the registry.
 */
#include "graph/objects/GraphClasses.h"

#include "graph/document/Diagram.h"
#include "graph/document/StoredValue.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrPlanar.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "project/rules/InclusionRuleCollection.h"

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
    // Every plot component stores its inclusion rules.
    grapher::CInclusionRuleCollection::AddRuleClasses(r);
    return r;
  }();
  return registry;
}

}  // namespace graph
