/*
 * Asks which transformation the species values get and gathers what it needs: A and B for the
 * logarithm, points for the piecewise form, nothing further for the other two. askTransformation
 * stores the code in the engine's settings before it branches, so the answer is the default of the
 * next analysis. A and B travel only in the returned SpeciesTransformation. No species value is
 * changed here; the caller applies the result.
 */
#include "input/TransformChoice.h"

#include <algorithm>
#include <cmath>

#include "dialogue/ConAnswers.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

// A default B that would take the logarithm of 0 is shown as this.
constexpr double kSmallestB = 1e-20;

// Zeros are not stored, so fewer occurrences than cells means there are some: 10 samples by 5
// species with 42 occurrences hold 8 zeros. The product is taken in long long because 70000
// samples by 40000 species would overflow an int.
bool dataHoldZeros(const SpeciesStore& s) {
  return static_cast<long long>(s.nocc()) < static_cast<long long>(s.nsamp) * s.nspec;
}

void askLogConstants(Engine& engine, const AnalysisData& data, const AnalysisOptions& options,
                     SpeciesTransformation& t) {
  engine.print(" ln(Ay+B)-transformation of species data");
  const std::string prompt = fmtio::write("(' Type values of A and B for use in ln(Ay+B)-transformation')");
  engine.console.text(prompt);
  const bool linear = options.linear();
  constexpr auto& question = answers::kLogConstants;
  const double lowestB = answers::logConstantB(linear).lo;
  t.a = question.byDefault;
  t.b = linear ? engine.settings.logTransformB : 1.0;
  // t.a and t.b are both the defaults offered and the place of the answers, so a second call
  // offers what was typed the first time.
  auto ask = [&] {
    requireAnswer(engine,
                  engine.dialogue.askReal(question.lo, t.a, question.hi, lowestB, t.b, question.second.hi),
                  question.status, question.refusal);
  };
  ask();
  // The confirmation is asked at the terminal only: the CON file holds one line for both
  // answers, so a replay must not ask twice.
  const bool atTerminal = engine.console.answersFromKeyboard() && !engine.console.library();
  // With B = 1 a zero becomes ln(1) = 0 and may stay unstored. Another B would turn it into ln(B),
  // which a value that is not stored cannot take.
  if (t.b != 1.0 && atTerminal && dataHoldZeros(data.species)) {
    // The floor keeps the logarithm finite: B = 0 is shown as about -46.05. Only the warning uses
    // it; t.b keeps the answer.
    showAndPrint(engine, fmtio::write("(' *** WARNING: Zero values in the data are not stored'/' *** and therefore "
                                      "cannot be transformed to ln(B)= ',E12.6/' *** Zeroes thus remain zeroes (see "
                                      "manual, this question)'/' *** Please confirm that you really do not want "
                                      "B=1.0'/)",
                                      {std::log(std::max(t.b, kSmallestB))}));
    showAndPrint(engine, prompt);
    ask();
  }
  // Logged after a possible second question, so that one line holds the final pair.
  engine.console.log(singleLine(fmtio::write(question.answerLine, {t.a, t.b})));
  showAndPrint(engine, fmtio::write("(' A = ',F10.3,' B = ',F10.3/)", {t.a, t.b}));
}

}  // namespace

SpeciesTransformation askTransformation(Engine& engine, const AnalysisData& data, const AnalysisOptions& options) {
  engine.console.text(
      fmtio::write("(1X,'*** Transformation of species data ***'/5X,'0 = no transformation'/5X,'1 = "
                   "ln(Ay+B)-transformation'/5X,'2 = squareroot-transformation'/5X,'3 = piecewise "
                   "linear transformation')"));
  SpeciesTransformation t;
  t.code = engine.settings.transformation;
  constexpr auto& question = answers::kTransformation;
  requireAnswer(engine, engine.dialogue.askInt(question.lo, t.code, question.hi), question.status, question.refusal);
  engine.console.log(singleLine(fmtio::write(question.answerLine, {t.code})));
  engine.console.text(fmtio::write("(1X,'Answer = ',I2/)", {t.code}));
  engine.settings.transformation = t.code;
  switch (t.code) {
    case SpeciesTransformation::None:
      engine.print(" No transformation of species data");
      break;
    case SpeciesTransformation::SquareRoot:
      engine.print(" Squareroot-transformation of species data");
      break;
    case SpeciesTransformation::Log:
      askLogConstants(engine, data, options, t);
      break;
    default:
      t.points = askPiecewisePoints(engine, options);
      break;
  }
  return t;
}

}  // namespace engine
