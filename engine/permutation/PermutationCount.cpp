/*
 * Puts the question for the number of permutations through askDesign, using a copy of the shared
 * question so that the caller's status applies to this call only.
 */
#include "permutation/PermutationCount.h"

#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "permutation/DesignSteps.h"

namespace engine {

void askPermutations(Engine& e, int& count, int status) {
  e.console.text("\n Type number of random permutations\n     -number to get permutation under reduced model\n");
    answers::Line<int> question = answers::kPermutations;
  question.status = status;
  askDesign(e, question, count);
}

}  // namespace engine
