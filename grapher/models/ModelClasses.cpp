#include "models/ModelClasses.h"

#include "graph/objects/GraphClasses.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmModel.h"
#include "models/loess/LoessModel.h"

namespace models {

void RegisterModelClasses() {
  static const bool done = [] {
    graph::GraphClasses().Add<graph::CModel>(graph::CObject::kSchema);
    graph::GraphClasses().Add<CGlmModel>(graph::CObject::kSchema);
    graph::GraphClasses().Add<CGamModel>(graph::CObject::kSchema);
    graph::GraphClasses().Add<CLoessModel>(graph::CObject::kSchema);
    return true;
  }();
  (void)done;
}

}  // namespace models
