/*
 * Adds the base model and the three fitted model classes to the shared graph registry; std::ref
 * passes on the caller's shell itself, as the abstract shell cannot be copied.
 */
#include "models/ModelClasses.h"

#include <functional>

#include "graph/objects/GraphClasses.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmModel.h"
#include "models/loess/LoessModel.h"

namespace models {

void RegisterModelClasses(ModelShell& shell) {
  graph::ClassRegistry& r = graph::GraphClasses();
  r.Add<graph::CModel>(graph::GraphObject::kSchema);
  r.Add<CGlmModel>(graph::GraphObject::kSchema, std::ref(shell));
  r.Add<CGamModel>(graph::GraphObject::kSchema, std::ref(shell));
  r.Add<CLoessModel>(graph::GraphObject::kSchema, std::ref(shell));
}

}  // namespace models
