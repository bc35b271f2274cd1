#include "graph/objects/GraphClasses.h"

#include <vector>

#include "graph/objects/grlabel.h"
#include "graph/objects/grline.h"
#include "graph/objects/grplanar.h"
#include "graph/objects/grpolyline.h"
#include "graph/objects/grsymbol.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/document/diagram.h"
#include "graph/document/StoredValue.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plot/PlotContents.h"
#include "project/rules/InclusionRuleCollection.h"

namespace graph {

namespace {

using ClassAdder = void (*)(ClassRegistry&);

std::vector<ClassAdder>& WaitingAdders() {
  static std::vector<ClassAdder> adders;
  return adders;
}

bool registryBuilt = false;

}  // namespace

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
    // The inclusion rules of plot components.
    grapher::CInclusionRuleCollection::AddRuleClasses(r);
    for (ClassAdder add : WaitingAdders()) add(r);
    registryBuilt = true;
    return r;
  }();
  return registry;
}

void ExtendGraphClasses(ClassAdder adder) {
  if (registryBuilt)
    adder(GraphClasses());
  else
    WaitingAdders().push_back(adder);
}

}  // namespace graph
