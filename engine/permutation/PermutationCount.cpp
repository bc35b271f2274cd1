#include "permutation/PermutationCount.h"

#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "permutation/DesignSteps.h"

namespace engine {

void askPermutations(Engine& e, int& count, int status) {
  e.console.text("\n Type number of random permutations\n     -number to get permutation under reduced model\n");
  askDesign(e, {answers::kPermutations.lo, answers::kPermutations.hi, "(I5,' = number of permutations')", status, "FS:Error reading number of permutations"},
            count);
}

}  // namespace engine
