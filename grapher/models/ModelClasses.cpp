#include "ModelClasses.h"

#include "gam/GamModel.h"
#include "glm/GlmModel.h"
#include "loess/LoessModel.h"
#include "objects/GraphClasses.h"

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
