#include "PermutationCount.h"

#include "AnswerLines.h"
#include "DesignSteps.h"

namespace engine {

void askPermutations(Engine& e, int& count, int status) {
  e.console.text("\n Type number of random permutations\n     -number to get permutation under reduced model\n");
  askDesign(e, {-9999, 9999, "(I5,' = number of permutations')", status, "FS:Error reading number of permutations"},
            count);
}

}  // namespace engine
