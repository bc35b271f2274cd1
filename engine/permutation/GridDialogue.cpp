#include <algorithm>

#include "analysis/AnswerLines.h"
#include "permutation/DesignSteps.h"
#include "core/EngineStop.h"
#include "dialogue/ConAnswers.h"
#include "input/InputAbort.h"

namespace engine {

void gridDlg(Engine& e, int plots, int code, int& rows) {
  if (code != 2 && code != -2) return;
  const char* question = " Type number of rows of the rectangular grid";
  e.console.line(question);
  // A single plot still has its one row to offer; the default of two rows lies in the range.
  const int highest = std::max(1, plots / 2);
  constexpr auto& grid = answers::kGridRows;
  int answer = std::min(grid.byDefault, highest);
  requireAnswer(e, e.dialogue.askInt(grid.lo, answer, highest), grid.status, grid.refusal);
  while (plots % answer != 0) {
    if (e.console.library()) e.fail(127, "Incorrect grid specification");
    e.console.line(" *** ERROR: No rectangle, try again");
    e.console.line(question);
    answer = 1;
    requireAnswer(e, e.dialogue.askInt(grid.lo, answer, highest), grid.status, grid.refusal);
  }
  logAnswer(e, grid.answerLine, {answer});
  e.console.text(designEcho(answer));
  rows = code < 0 ? -answer : answer;
}

}  // namespace engine
