#include "graph/plot/PlotComponent.h"

#include "graph/document/diagram.h"
#include "graph/objects/GraphClasses.h"

namespace graph {

void CPlotComponent::Serialize(Archive& ar) {
  ar.Io(shortName);
  ar.Io(name);
  ar.IoBounded(displayCode, 0, 0x7F);
  ar.IoBounded(labelMode, 0, 3);
  // The diagram is a reference to the diagram being stored; a copy of the contents alone holds
  // none and receives its diagram afterwards.
  if (ar.IsStoring())
    ar.WriteObject(diagram_ && ar.IsStored(diagram_) ? diagram_ : nullptr);
  else
    diagram_ = ar.ReadReference<CDiagram>();
  ar.Io(componentCode);
  ranges.horizontal.Serialize(ar);
  ranges.vertical.Serialize(ar);
  classification.Serialize(ar);
  rules.Serialize(ar);
}

std::unique_ptr<CPlotComponent> CPlotComponent::Clone() const {
  Archive out;
  out.WriteObject(this);
  Archive in(out.Bytes(), &GraphClasses());
  auto copy = in.ReadOwned<CPlotComponent>();
  copy->SetDiagram(diagram_);
  return copy;
}

CPlotCompInfo CPlotComponent::GetInfo() const {
  return CPlotCompInfo{displayCode, componentCode, componentCode, IsPassive(), this};
}

bool CPlotComponent::IsPassive() const {
  return (componentCode == 3 || componentCode == 4) &&
         (shortName == "PBipE" || shortName == "PasVAttr" || shortName == "PEtBi");
}

}  // namespace graph
