#include "graph/plotbase/PlotComponent.h"

#include "graph/document/Diagram.h"
#include "graph/objects/GraphClasses.h"

namespace graph {

void PlotComponent::Serialize(Archive& ar) {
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

std::unique_ptr<PlotComponent> PlotComponent::Clone() const {
  Archive out;
  out.WriteObject(this);
  Archive in(out.Bytes(), &GraphClasses());
  auto copy = in.ReadOwned<PlotComponent>();
  copy->SetDiagram(diagram_);
  return copy;
}

PlotCompInfo PlotComponent::GetInfo() const {
  return PlotCompInfo{displayCode, componentCode, componentCode, IsPassive(), this};
}

bool PlotComponent::IsPassive() const {
  return (componentCode == 3 || componentCode == 4) &&
         (shortName == "PBipE" || shortName == "PasVAttr" || shortName == "PEtBi");
}

}  // namespace graph
