/*
 * Runs the questions on transformation, weights and centring or downweighting, then carries the
 * answers out on the species store. The ask functions put centring and downweighting answers in
 * the engine's settings, where they remain as the next defaults; the settle functions turn those
 * settings into the options of this analysis. transDlg fixes the order: everything is asked and
 * settled before applyTransformation changes the stored values, and rare species are downweighted
 * last.
 */
#include "input/TransformDialogue.h"

#include <cstdlib>

#include "dialogue/ConAnswers.h"
#include "dialogue/ConDialogue.h"
#include "input/Downweighting.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "input/TransformApply.h"
#include "input/TransformChoice.h"
#include "input/WeightDialogue.h"

namespace engine {
namespace {

void showAnswer(Engine& engine, int answer) { engine.console.text(fmtio::write("(1X,'Answer = ',I2/)", {answer})); }

// Species weights by species, sample weights by sample number, then put in the stored order.
void askWeights(Engine& engine, AnalysisData& data) {
  const SpeciesStore& s = data.species;
  data.speciesWeights.assign(static_cast<std::size_t>(s.nspec), 1.0);
  // Takes the last sample number, without its sign, as the highest. This relies on the samples
  // being stored in ascending order of absolute number; a higher number earlier in the list would
  // be looked up past the end of byNumber.
  const int highest = s.isampno.empty() ? 0 : std::abs(s.isampno.back());
  std::vector<double> byNumber(static_cast<std::size_t>(highest), 1.0);
  if (engine.settings.longDialogue) {
    weightDlg(engine, data.speciesWeights, WeightItems::Species);
    weightDlg(engine, byNumber, WeightItems::Samples);
  } else {
    engine.print(" No species-weights specified");
    engine.print(" No  sample-weights specified");
  }
  data.sampleWeights.resize(s.isampno.size());
  // Sample numbers start at 1 and may carry a minus sign, which is dropped here. With isampno 2,
  // -5, 7 the weights come from items 1, 4 and 6 of byNumber. A number of 0 has no item and must
  // not occur.
  for (std::size_t k = 0; k < s.isampno.size(); ++k)
    data.sampleWeights[k] = byNumber[static_cast<std::size_t>(std::abs(s.isampno[k])) - 1];
}

void askCentring(Engine& engine, const AnalysisOptions& options) {
  EngineSettings& settings = engine.settings;
  const int highest = options.neigz > 0 ? 4 : 3;  // error variance needs the environmental variables
  engine.console.text(
      fmtio::write("(' *** Centering/standardization by species ***'/' 0 = none         "
                   "(non-centered PCA)'/' 1 = centering    (for PCA/RDA on a covariance matrix)'/' 2 "
                   "= standardization by species norm'/' 3 = both 1 and 2 (for PCA/RDA on a "
                   "correlation matrix)')"));
  if (highest == 4) engine.console.text(fmtio::write("(' 4 = standardization using error variance')"));
  constexpr auto& species = answers::kSpeciesCentring;
  // The setting serves as the default and receives the answer, so it is logged and shown below
  // straight from the settings.
  requireAnswer(engine, engine.dialogue.askInt(species.lo, settings.speciesCentring, highest), species.status,
                species.refusal);
  engine.console.log(singleLine(fmtio::write(species.answerLine, {settings.speciesCentring})));
  showAnswer(engine, settings.speciesCentring);
  engine.console.text(
      fmtio::write("(' *** Centering/standardization by samples',' (in the species data) ***'/' 0 = "
                   "none (standard)'/' 1 = centering (fine for log-percentage data)'/' 2 = "
                   "standardization by sample norm'/' 3 = both 1 and 2')"));
  constexpr auto& samples = answers::kSampleCentring;
  requireAnswer(engine, engine.dialogue.askInt(samples.lo, settings.sampleCentring, samples.hi), samples.status,
                samples.refusal);
  engine.console.log(singleLine(fmtio::write(samples.answerLine, {settings.sampleCentring})));
  showAnswer(engine, settings.sampleCentring);
}

void askDownweighting(Engine& engine) {
  engine.console.text(
      fmtio::write("(1X,'Weighting of species required?'/' 0 = no'/' 1 = downweighting of rare species')"));
  constexpr auto& question = answers::kDownweighting;
  // The setting is empty until the question has been answered once; the table's default stands in
  // for it until then.
  int answer = engine.settings.downweighting.value_or(question.byDefault);
  requireAnswer(engine, engine.dialogue.askInt(question.lo, answer, question.hi), question.status, question.refusal);
  engine.settings.downweighting = answer;
  engine.console.log(singleLine(fmtio::write(question.answerLine, {answer})));
  showAnswer(engine, answer);
}

// The centring answers as the centring and standardisation read them.
void settleCentring(Engine& engine, AnalysisOptions& options) {
  const EngineSettings& settings = engine.settings;
  // Cleared so that transDlg passes over the downweighting step for linear methods, whatever the
  // options held before.
  options.downweighting = 0;
  const char* line = "(A,2X,A,I5)";
  engine.printText(fmtio::write(line, {" Centering/standardization by species", "=", settings.speciesCentring}));
  engine.printText(fmtio::write(line, {" Centering/standardization by samples", "=", settings.sampleCentring}));
  // ity is overwritten only for answers that leave the species uncentred; for the others it keeps
  // the value it had on entry.
  if (answers::leavesSpeciesUncentred(settings.speciesCentring)) options.ity = -100;
  // Integer division separates standardisation from centring: answers 0 and 1 give 0, answers 2
  // and 3 give 1, and 4 (error variance) gives 2.
  options.speciesStandardisation = settings.speciesCentring / 2;
  // The sample answer is a sum of 1 for centring and 2 for standardisation, so 3 sets both flags
  // and 2 only the second.
  options.sampleCentring = settings.sampleCentring == 1 || settings.sampleCentring == 3;
  options.sampleStandardisation = settings.sampleCentring / 2 != 0;
}

void settleDownweighting(Engine& engine, AnalysisOptions& options) {
  // The counterpart of settleCentring: a unimodal analysis clears the centring options, so none is
  // left over from an earlier linear one.
  options.speciesStandardisation = 0;
  options.sampleCentring = false;
  options.sampleStandardisation = false;
  options.downweighting = engine.settings.downweighting.value_or(answers::kDownweighting.byDefault);
  engine.printText(fmtio::write("(2A)", {options.downweighting ? "   " : " No", " downweighting of rare species"}));
}

}  // namespace

void transDlg(Engine& engine, AnalysisData& data, AnalysisOptions& options) {
  const SpeciesTransformation transformation = askTransformation(engine, data, options);
  options.transformationTable = transformation.table();
  askWeights(engine, data);
  const bool linear = options.linear();
  if (engine.settings.longDialogue) {
    if (linear)
      askCentring(engine, options);
    else
      askDownweighting(engine);
  }
  // Outside the test for the long dialogue on purpose: a short dialogue asks neither question, but
  // the options must still be filled from the settings in force.
  if (linear)
    settleCentring(engine, options);
  else
    settleDownweighting(engine, options);

  // Needs the weights from askWeights in data and the settled options, so it cannot move up.
  applyTransformation(engine, data, options, transformation);
  // Works on the species store as applyTransformation leaves it, thus on transformed values and
  // without the species and samples deleted there.
  if (options.downweighting)
    downweightRareSpecies(engine, data, options.ity == 1, options.detrending.rescalingPasses > 0);
}

}  // namespace engine
