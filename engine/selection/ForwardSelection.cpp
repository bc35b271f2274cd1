#include "selection/ForwardSelection.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "analysis/AnswerLines.h"
#include "selection/CandidateRanking.h"
#include "selection/CandidateSet.h"
#include "selection/CandidateTest.h"
#include "dialogue/ConAnswers.h"
#include "core/EngineStop.h"
#include "format/FormatWriter.h"
#include "format/NumericEdit.h"
#include "input/InputAbort.h"
#include "permutation/FilePermutations.h"
#include "dialogue/SizeFit.h"
#include "prepare/RoomStop.h"

namespace engine {
namespace {

constexpr double kListed = 0.00001;  // extra fits (eigenvalues, without units) at or below this are not listed
constexpr int kTestBest = answers::kTestBest;
constexpr double kUntested = -1.0;  // a candidate's P-value before its test
constexpr double kNoTests = -2.0;   // ... when the selection runs without tests

struct Selection {
  Selection(Engine& engine, SelectionInput& input)
      : e(engine), in(input), set(engine, input.species, input.candidates, input.basis), scale(input.total) {}
  Engine& e;
  SelectionInput& in;
  CandidateSet set;
  const double scale;  // the total variance at the start, which every extra fit is part of
  bool tests = false;
  int highest = 0;               // the largest variable number: the bound of the answers
  std::vector<double> extraFit;  // lambda(j)
  std::vector<int> ranking;
  std::vector<double> pValues;  // of each candidate's latest test, for the caller's steps
  double cumulative = 0.0;
  SelectionResult result;

  int best() const { return ranking.front(); }
  // The candidates the answers name, whose steps a CON file holds (see stepLinesLeft).
  int named() const { return set.size() + static_cast<int>(in.dropped.size()); }
  bool dropped(int number) const { return std::find(in.dropped.begin(), in.dropped.end(), number) != in.dropped.end(); }
};

void askForTests(Selection& s) {
  Engine& e = s.e;
  e.console.text(" *** Monte Carlo permutation test ***\n     0 = no significance test\n     1 = significance test\n");
  int answer = 0;
  askLogged(e, answers::kSelectionTest, answer);
  e.console.text(fmtio::write("(' Answer = ',I5)", {answer}));
  s.tests = answer == 1;
  s.pValues.assign(static_cast<std::size_t>(s.set.size()), s.tests ? kUntested : kNoTests);
  if (s.tests) permDlg(e, e.permutation.selectionOptions, s.in.samples, s.in.covariables);
}

void rank(Selection& s) {
  s.extraFit = s.set.extraFits();
  s.ranking = rankCandidates(s.extraFit, s.scale);
}

// The listed fits in F10 with the decimals that tell them apart (2 as long as those do), each
// within columns 17-24 of its line, where readers of the print file take it: "0." and six.
constexpr int kFewestDecimals = 2, kMostDecimals = 6;

bool fitsItsColumns(double fit, int decimals) { return fmtio::editFixed(fit, 10, decimals).starts_with("  "); }

int rankingDecimals(std::span<const double> listed) {
  int most = kFewestDecimals;
  const auto allFit = [&](int decimals) {
    return std::all_of(listed.begin(), listed.end(), [&](double fit) { return fitsItsColumns(fit, decimals); });
  };
  while (most < kMostDecimals && allFit(most + 1)) ++most;
  return decimalsTellingApart(listed, kFewestDecimals, most);
}

void showRanking(Selection& s) {
  Engine& e = s.e;
  const std::string header = fmtio::write("(4X,'N',5X,'Name Extra fit')");
  e.console.text(header);
  e.printText(header);
  e.print("");
  std::vector<int> listed;
  std::vector<double> fits;
  for (const int j : s.ranking) {
    if (s.extraFit[static_cast<std::size_t>(j)] <= kListed) continue;
    listed.push_back(j);
    fits.push_back(s.extraFit[static_cast<std::size_t>(j)]);
  }
  const std::string line = "(I5,1X,A,F10." + std::to_string(rankingDecimals(fits)) + ")";
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    const double fit = s.extraFit[static_cast<std::size_t>(*it)];
    showAndPrint(e, fmtio::write(line, {s.set.numberAt(*it), s.set.labelAt(*it).shown(), fit}));
  }
}

// The step answers that a CON file holds beyond the end of the selection: those up to a 0
// (the end a typed run logs), or up to the step that accepts the last candidate the answers
// name, also one the data dropped (a file that adds every candidate needs no end line). A
// test's number of permutations is read with its step.
void skipRemainingSteps(Selection& s) {
  Engine& e = s.e;
  for (int accepted = static_cast<int>(s.result.selected.size()); answers::stepLinesLeft(accepted, s.named());) {
    int step = 1;  // a blank step accepts the candidate offered
    constexpr auto& question = answers::kStepAfterEnd;
    requireAnswer(e, e.dialogue.askInt(question.lo, step, s.highest), question.status, question.refusal);
    if (step == 0) return;
    if (step > 0) {
      ++accepted;
    } else if (s.tests) {
      int count = e.settings.forwardSelectionPermutations;
      requireAnswer(e, e.dialogue.askInt(answers::kPermutations.lo, count, answers::kPermutations.hi), question.status,
                    question.refusal);
    }
  }
}

// Nothing improves the fit. With candidates left over, the answers of the selection end
// here: a typed run logs the end, a replayed file skips the steps it holds beyond it.
void endWithoutImprovement(Selection& s) {
  Engine& e = s.e;
  showAndPrint(e, " No more variables to improve fit\n*** End of selection ***\n\n");
  // The caller who answers the steps is told instead; its CON file holds no step answers.
  if (s.in.callerSteps) {
    e.caller().message("No more variables to improve fit", "End of selection");
    return;
  }
  if (!answers::stepLinesLeft(static_cast<int>(s.result.selected.size()), s.named())) return;
  if (e.console.answersFromKeyboard()) {
    e.console.log("   0  = premature end of forward selection");
    return;
  }
  skipRemainingSteps(s);
}

// A step that adds a variable needs room for one covariable more than the basis holds; a step
// that ends the selection needs none.
void requireRoom(Selection& s) {
  const int held = s.set.basis().nvar;
  if (held < s.e.dims.namax) return;
  stopForRoom(s.e, noRoomForCovariables("Number of selected variables exceeds maximum number of covariables", held + 1),
              91);
}

// The caller's choice at this step, held to the range of a typed answer.
int callersAnswer(Selection& s, int offered) {
  std::vector<int> ranking(s.ranking.size());
  std::transform(s.ranking.begin(), s.ranking.end(), ranking.begin(), [](int j) { return j + 1; });
  SelectionStep step;
  step.ranking = ranking;
  step.numbers = s.set.numbers();
  step.extraFits = s.extraFit;
  step.labels = s.set.labels();
  step.pValues = s.pValues;
  step.tests = s.tests;
  step.displayThreshold = kListed;
  step.cumulativeFit = s.cumulative;
  step.totalFit = s.in.totalFit;
  const int answer = s.e.caller().selectionStep(step, offered);
  if (answer < (s.tests ? kTestBest : 0) || answer > s.highest)
    s.e.fail(92, "Error reading var.number in forward selection");
  return answer;
}

int askVariable(Selection& s, int byDefault) {
  Engine& e = s.e;
  int answer = byDefault;
  if (s.in.callerSteps && e.console.library()) {
    answer = callersAnswer(s, byDefault);
  } else {
    // The console's caller is its user: the steps of the caller's selection are asked at the
    // terminal, also when the rest of the run is replayed (its CON file holds none of them).
    const KeyboardAnswers atTerminal(e.console, s.in.callerSteps);
    e.console.line("");
    e.console.line(" Type number of variable to be selected");
    if (s.tests) {
      e.console.line("  \"   -number to test the variable");
      e.console.line("  \"   -999    to test the best variable");
    }
    e.console.line("  \"    0      to stop forward selection");
    constexpr auto& question = answers::kSelectionStep;
    requireAnswer(e, e.dialogue.askInt(s.tests ? question.lo : 0, answer, s.highest), question.status,
                  question.refusal);
  }
  // The caller's steps are no answers of the CON file: the console shows their line only.
  const char* stepLine = answers::kSelectionStep.answerLine;
  if (s.in.callerSteps && !e.console.library()) e.console.text(fmtio::write(stepLine, {answer}));
  else logAnswer(e, stepLine, {answer});
  e.console.text(fmtio::write("(' Answer = ',I5)", {answer}));
  if (answer > 0) e.printText(fmtio::write("(A,I6,A)", {" Environmental variable", answer, " added to model"}));
  if (answer < 0)
    e.printText(fmtio::write("(A,I6,A)", {" Environmental variable", answer == kTestBest ? s.set.numberAt(s.best()) : -answer,
                                          " tested"}));
  return answer;
}

// A step that names no candidate: one not in the data, or one the data dropped. A file's
// next line answers the next question, not this one again: a replayed run stops, naming the
// line.
void refuseNumber(Selection& s, int number) {
  Engine& e = s.e;
  const std::string why = s.dropped(number) ? "has negligible variance: it is no candidate" : "is not in the data";
  if (e.console.library())
    e.fail(93, e.console.atAnswerPlace(singleLine(fmtio::write("('Forward selection: Variable ',I3,' ',A,'.')", {number, why}))));
  if (e.console.automated())
    e.console.stopMsg(e.console.atAnswerPlace(singleLine(
                          fmtio::write("('Incorrect variable # in forward selection: variable ',I3,' ',A)", {number, why}))),
                      kConsoleOnlyStatus);
  showAndPrint(e, fmtio::write("(' Variable ',I3,' ',A,'. Please try again.')", {number, why}));
}

// The basis and the candidates as the candidate test sees them.
void test(Selection& s, int j) {
  CandidateTestInput t;
  TestData& d = t.data;
  d.n = s.in.species.n;
  d.m = s.in.species.m;
  d.data = s.in.species.data;
  d.sampleWeights = s.in.species.sampleWeights;
  d.speciesWeights = s.in.species.speciesWeights;
  d.fittedSpecies = s.in.species.fittedSpecies;
  d.fitDivisor = s.in.species.fitDivisor;
  d.centred = s.in.centred;
  d.basis = s.set.basis().values;
  d.basisLd = s.in.species.n;
  d.covariables = s.set.basis().nvar;
  const std::vector<double> candidate = s.set.column(j);
  d.explanatory = candidate;
  d.variables = 1;
  t.number = s.set.numberAt(j);
  t.extraFit = s.extraFit[static_cast<std::size_t>(j)];
  t.total = s.in.total;
  t.callersCount = s.in.callerSteps;
  t.threads = s.in.threads;
  const CandidateTestResult r = testCandidate(s.e, t);
  // A test that could not be done leaves the candidate untested.
  if (r.untestable == Untestable::No) s.pValues[static_cast<std::size_t>(j)] = r.pValue;
  if (s.in.callerSteps)
    s.e.caller().testReport({r.pValue, s.set.labelAt(j), j + 1, r.fRatio, r.permutations, r.untestable});
}

// Adds the candidate to the model. False when the basis refused it.
bool add(Selection& s, int number) {
  Engine& e = s.e;
  if (s.set.add(number) != AddCovarResult::Added) return false;
  const double fit = s.extraFit[static_cast<std::size_t>(s.set.position(number))];
  s.cumulative += fit;
  // The fit the variable adds with the most decimals a ranking prints, whatever this step's
  // ranking needed: a selection's conditional effects are read from this line, to be told
  // apart from those of every other step.
  e.printText(fmtio::write("(' Extra fit of the variable added: ',F12." + std::to_string(kMostDecimals) + ")", {fit}));
  showAndPrint(e, fmtio::write("(' Variance explained by the variables selected: ',F7.2/'    \"         \"      \"      all "
                               "variables    : ',F7.2/)",
                               {s.cumulative, s.in.totalFit}));
  s.in.total -= fit;
  s.result.selected.push_back(number);
  return true;
}

}  // namespace

SelectionResult forwSel(Engine& e, SelectionInput& in) {
  Selection s(e, in);
  const int p = s.set.size();
  e.permutation.design.nblock = 0;
  s.highest = *std::max_element(in.candidates.numbers.begin(), in.candidates.numbers.end());
  if (!in.dropped.empty()) s.highest = std::max(s.highest, *std::max_element(in.dropped.begin(), in.dropped.end()));
  showAndPrint(e, "\n **** Start of forward selection of variables ****\n\n");
  askForTests(s);
  if (static_cast<long long>(e.dims.namax) * p > e.dims.nwork) {
    if (e.console.library()) e.fail(94, "Internal data size too short");
    // A run that cannot select has no results: it stops, leaving the last ones as they were.
    const std::string shown = " *** ABORT *** Internal data size too short\n Note: you may change data sizes by rerunning GRADIX\n"
                              " and choosing a long dialogue\n";
    e.console.text(shown);
    e.console.stopShown(shown, kConsoleOnlyStatus);
  }
  for (bool ranked = false;;) {
    if (!ranked) {
      rank(s);
      if (s.extraFit[static_cast<std::size_t>(s.best())] <= kListed) {
        endWithoutImprovement(s);
        break;
      }
      showRanking(s);
    }
    ranked = false;
    int byDefault = s.set.numberAt(s.best());
    int answer;
    for (;;) {
      answer = askVariable(s, byDefault);
      if (answer == 0) break;
      const int j = answer == kTestBest ? s.best() : s.set.position(std::abs(answer));
      if (j < 0 && (answer < 0 || s.dropped(answer))) {
        refuseNumber(s, std::abs(answer));
        byDefault = 0;
        continue;
      }
      if (answer > 0) break;
      test(s, j);
      byDefault = s.set.numberAt(j);
    }
    if (answer == 0) break;
    requireRoom(s);
    // A variable refused is asked again, without showing the ranking again.
    ranked = !add(s, answer);
  }
  if (e.permutation.design.fromFile()) e.permutation.file.close();
  e.permutation.fileTest = FilePermutations{};
  e.permutation.design.nblock = 0;
  return s.result;
}

}  // namespace engine
