/*
 * Asks for the row count of a grid and repeats the question until the answer fits the number of
 * plots. Only the accepted answer is logged and echoed, and for other codes rows stays untouched.
 */
#include "analysis/AnswerLines.h"
#include "permutation/DesignSteps.h"
#include "core/EngineStop.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/DesignFit.h"
#include "input/InputAbort.h"

namespace engine {

void gridDlg(Engine& e, int plots, int code, int& rows) {
  if (code != 2 && code != -2) return;
  const char* question = " Type number of rows of the rectangular grid";
  e.console.line(question);
  constexpr auto& grid = answers::kGridRows;
  const auto range = answers::gridRowsRange(plots);
  int answer = range.byDefault;
  requireAnswer(e, e.dialogue.askInt(range.lo, answer, range.hi), grid.status, grid.refusal);
  // stopAtUnfit returns only at the terminal, so the retry, with 1 as its default, happens only
  // there.
  while (const auto fault = answers::gridFault(plots, answer)) {
    stopAtUnfit(e, *fault);
    e.console.line(" *** ERROR: No rectangle, try again");
    e.console.line(question);
    answer = 1;
    requireAnswer(e, e.dialogue.askInt(range.lo, answer, range.hi), grid.status, grid.refusal);
  }
  logAnswer(e, grid.answerLine, {answer});
  e.console.text(designEcho(answer));
  rows = code < 0 ? -answer : answer;
}

}  // namespace engine
