#include "analysis/NextAnalysisDialogue.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/AnswerLines.h"
#include "dialogue/ConDialogue.h"
#include "input/InputAbort.h"
#include "analysis/NextAnalysisSteps.h"

namespace engine {

int askNextStep(Engine& e, int highest) {
  // Every answer is logged, the stop included, so that any caller replays a typed run's CON
  // file to its end. Logs of earlier versions end at this question without the stop:
  // replayed unattended, by the console or the library, that end is the stop.
  if ((e.console.automated() || e.console.library()) && e.console.replayEnded()) return 0;
  int answer = 0;
  constexpr auto& question = answers::kFurtherAnalyses;
  requireAnswer(e, e.dialogue.askInt(question.lo, answer, highest), question.status, question.refusal);
  logAnswer(e, question.answerLine, {answer});
  if (answer == 0) return 0;
  e.print("1");
  e.console.text(fmtio::write("(' Answer = ',I5/)", {answer}));
  return answer;
}

void takeLeadingValues(NextAnalysisCall& c, bool firstGroupFirst) {
  VariableTable& env = c.data.environmental;
  std::array<std::vector<double>, 8> leading = split8(env.values, c.data.species.nsamp, env.nvar);
  auto& front = firstGroupFirst ? c.run.firstGroup : c.run.secondGroup;
  auto& back = firstGroupFirst ? c.run.secondGroup : c.run.firstGroup;
  for (std::size_t k = 0; k < 4; ++k) {
    front[k] = std::move(leading[k]);
    back[k] = std::move(leading[k + 4]);
  }
}

VariableTable overAllSamples(VariableTable table, int nAll) {
  table.values.resize(static_cast<std::size_t>(nAll) * static_cast<std::size_t>(table.nvar), 0.0);
  return table;
}

void nextDlg(Engine& e, AnalysisOptions& o, AnalysisData& data, std::span<const double> weights,
             NextAnalysisRun& run) {
  const VariableTable& env = data.environmental;
  const auto records = static_cast<std::size_t>(data.species.nsamp);
  if (data.species.nsamp > data.nall || env.values.size() != records * (8 + static_cast<std::size_t>(env.nvar)))
    throw std::invalid_argument("nextDlg: the environmental table does not hold the analysis's leading values");
  const int highest = env.numbers.empty() ? 0 : *std::max_element(env.numbers.begin(), env.numbers.end());
  NextAnalysisCall call{e, o, data, weights, run, highest};
  restore4(run.compressed);
  run.testType = 0;

  const bool offersAxes = o.neigz >= 0 && o.ity != 0 && o.ity != -100;
  e.console.text(
      " Type\n"
      " 0 = stop\n"
      " 1 = more analyses with current data\n"
      " 2 = passive analysis of other environmental variables\n"
      " 3 = as 2, but with regressions\n");
  if (offersAxes) e.console.line(" 4 = more ordination axes");
  // Answer 4 is refused when no axes are left; addAxes keeps or drops it.
  e.holdAnswers();
  run.answer = askNextStep(e, offersAxes ? 4 : 3);
  if (run.answer != 4) e.keepAnswers();
  else if (addAxes(call)) return;
  if (run.answer == 1) moreAnalyses(call);
  else if (run.answer == 2 || run.answer == 3) supplementaryVariables(call);
}

}  // namespace engine
