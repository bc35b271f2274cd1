#include "EnvironmentalDeletion.h"

#include <algorithm>

#include "FormatWriter.h"
#include "InputAbort.h"

namespace engine {

bool delEnv(Engine& e, int variable, VariableTable& env) {
  if (variable == 0) return true;
  const auto at = std::find(env.numbers.begin(), env.numbers.end(), variable);
  if (at == env.numbers.end()) {
    showAndPrint(e, fmtio::write("(' Variable ',I3,' is not in the data. Please try again.')", {variable}));
    return false;
  }
  showAndPrint(e, fmtio::write("(' Environmental variable ',I6,' omitted')", {variable}));
  const auto column = static_cast<std::size_t>(at - env.numbers.begin());
  const auto width = static_cast<std::size_t>(env.nvar);
  const std::size_t samples = env.values.size() / width;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < samples; ++i)
    for (std::size_t k = 0; k < width; ++k)
      if (k != column) env.values[kept++] = env.values[i * width + k];
  env.values.resize(kept);
  env.numbers.erase(at);
  env.labels.erase(env.labels.begin() + static_cast<std::ptrdiff_t>(column));
  --env.nvar;
  return true;
}

}  // namespace engine
