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

bool dataHoldZeros(const SpeciesStore& s) {
  return static_cast<long long>(s.nocc()) < static_cast<long long>(s.nsamp) * s.nspec;
}

void askLogConstants(Engine& engine, const AnalysisData& data, const AnalysisOptions& options,
                     SpeciesTransformation& t) {
  engine.print(" ln(Ay+B)-transformation of species data");
  const std::string prompt = fmtio::write("(' Type values of A and B for use in ln(Ay+B)-transformation')");
  engine.console.text(prompt);
  const bool linear = options.linear();
  const double lowestB = (linear ? answers::kLinearLogB : answers::kUnimodalLogB).lo;
  t.a = answers::kLogA.byDefault;
  t.b = linear ? engine.settings.logTransformB : 1.0;
  auto ask = [&] {
    requireAnswer(engine,
                  engine.dialogue.askReal(answers::kLogA.lo, t.a, answers::kLogA.hi, lowestB, t.b, answers::kLinearLogB.hi),
                  17, " Error reading log-transform constants");
  };
  ask();
  // The confirmation is asked at the terminal only: the CON file holds one line for both
  // answers, so a replay must not ask twice.
  const bool atTerminal = engine.console.answersFromKeyboard() && !engine.console.library();
  if (t.b != 1.0 && atTerminal && dataHoldZeros(data.species)) {
    showAndPrint(engine, fmtio::write("(' *** WARNING: Zero values in the data are not stored'/' *** and therefore "
                                      "cannot be transformed to ln(B)= ',E12.6/' *** Zeroes thus remain zeroes (see "
                                      "manual, this question)'/' *** Please confirm that you really do not want "
                                      "B=1.0'/)",
                                      {std::log(std::max(t.b, kSmallestB))}));
    showAndPrint(engine, prompt);
    ask();
  }
  engine.console.log(singleLine(fmtio::write("(2F10.5,' = values of A and B in ln(Ay+B)')", {t.a, t.b})));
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
  requireAnswer(engine, engine.dialogue.askInt(answers::kTransformation.lo, t.code, answers::kTransformation.hi), 16, " Error reading data transformation option");
  engine.console.log(singleLine(fmtio::write("(I4,' = transformation of species data')", {t.code})));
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
