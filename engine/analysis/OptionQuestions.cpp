/*
 * Fills the analysis options from the answers, one question at a time. askLongDialogueOptions runs
 * the questions in order, and ity largely decides which of them come up. The order matters: the
 * detrending answer can change ity, and the number of rescaling passes then helps decide between
 * the scaling and the biplot question. An option whose question does not apply is either reset or
 * keeps its value.
 */
#include "analysis/OptionQuestions.h"

#include "analysis/AnalysisType.h"
#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

void askForwardSelection(Engine& e, AnalysisOptions& o) {
  e.console.line(" Type 1 for forward selection of environmental variables");
  // The modes of a CON file: 1 and 2 (every candidate) read their steps from the answers, 3
  // asks them of whoever started the run (the library's caller, the console's user).
  askLogged(e, answers::kForwardSelection, o.forwardSelection);
  e.console.text(fmtio::write("(' Answer = ',I2)", {o.forwardSelection}));
}

void askDetrending(Engine& e, AnalysisOptions& o) {
  e.console.text(
      " Type 1 for detrending by segments\n"
      "      2 for detrending by 2nd order polynomials\n"
      "      3 for    ,,      ,, 3rd order    ,,      \n"
      "      4 for    ,,      ,, 4th order    ,,      \n");
  int way = analysisColumn(o.analysisNumber) > 1 ? 2 : 1;
  askLogged(e, answers::kDetrending, way);
  e.console.text(answerEcho(way));
  // Answer 1 leaves ity at the 0 it had on entry. Answer 3 makes it 3, so segments and rescaling
  // are not asked, the detrending settings are zeroed and the scaling question becomes possible.
  if (way > 1) o.ity = way;
}

void askSegments(Engine& e, AnalysisOptions& o) {
  e.console.line(" Specify number of segments for use in the detrending process");
  askLogged(e, answers::kSegments, o.detrending.segments);
  e.console.text(answerEcho(o.detrending.segments));
}

void askRescaling(Engine& e, AnalysisOptions& o) {
  DetrendingSettings& d = o.detrending;
  e.console.line(" Is nonlinear rescaling of axes required?");
  e.console.line(" type 0 (no rescaling), or number of times to be done");
  askLogged(e, answers::kRescaling, d.rescalingPasses);
  e.console.text(answerEcho(d.rescalingPasses));
  // Cleared before the return, so that a non-zero ity does not keep an earlier threshold; with ity
  // 0 the question starts from 0 as well.
  d.rescalingThreshold = 0.0;
  if (o.ity != 0) return;
  e.console.line(" Specify rescaling threshold");
  constexpr auto& threshold = answers::kRescalingThreshold;
  requireAnswer(e, e.dialogue.askReal(threshold.lo, d.rescalingThreshold, threshold.hi), threshold.status,
                threshold.refusal);
  logAnswer(e, threshold.answerLine, {d.rescalingThreshold});
  e.console.text(fmtio::write("(' Answer= ',F8.2)", {d.rescalingThreshold}));
}

void askScaling(Engine& e, AnalysisOptions& o) {
  // 0 names no scaling, so it brings the whole menu back; the sign of any other answer selects the
  // variant named in the menu's last line.
  do {
    e.console.line("");
    e.console.line(" *** Scaling of ordination scores ***");
    if (o.ity > 0) {
      e.console.text(
          " 1 = sample  scores are weighted mean species scores\n"
          " 2 = species   ,,    ,, weighted mean sample    ,,\n"
          " 3 = symmetric scaling\n"
          " Type corresponding negative number for Hill's scaling\n");
    } else {
      e.console.text(
          " 1 = Euclidean distance biplot\n"
          " 2 = correlation biplot\n"
          " 3 = symmetric scaling\n"
          " Type corresponding negative number for covariance-based scores\n");
    }
    askLogged(e, answers::kScaling, o.scaling);
    e.console.text(answerEcho(o.scaling));
  } while (o.scaling == 0);
}

void askBiplotAxes(Engine& e, AnalysisOptions& o) {
  e.console.line(" Type number (1-4) of axes for species-environment biplot ");
  askLogged(e, answers::kBiplotAxes, o.biplotAxes);
  e.console.text(answerEcho(o.biplotAxes));
}

void askDiagnostics(Engine& e, AnalysisOptions& o) {
  e.console.text("\n *** Species and sample diagnostics ***\n 0 = no diagnostics\n");
  if (o.ity == 0) e.console.line(" 2 = tolerances");
  else if (o.ity > 0)
    e.console.text(" 1 = Chi-square- fit and residual distances\n 2 = tolerances\n 3 = both 1 and 2\n");
  else e.console.line(" 1 = fit and residual distances");
  askLogged(e, answers::kDiagnostics, o.diagnostics);
  e.console.text(answerEcho(o.diagnostics));
}

}  // namespace

bool rescalingAsked(int ity, bool nonStandard) { return ity == 0 || (ity > 0 && nonStandard); }

void askLongDialogueOptions(Engine& e, AnalysisOptions& o, bool nonStandard) {
  const bool environmentalFile = !e.settings.environmentalFile.empty();
  // A negated neigz, as set for a passive analysis, gives 0 here even when there is an
  // environmental file.
  if (o.ity != 0 && environmentalFile && o.neigz > 0) askForwardSelection(e, o);
  else o.forwardSelection = 0;
  if (o.ity == 0 && !nonStandard) askDetrending(e, o);
  if (o.ity == 0) askSegments(e, o);
  // Must come after askDetrending, which may have changed ity. The zeroed passes matter below: a
  // count left from an earlier analysis would suppress the scaling question.
  if (rescalingAsked(o.ity, nonStandard)) askRescaling(e, o);
  else if (o.ity != 0) o.detrending = {0, 0, 0.0};

  // An iord or jord of 1, or any rescaling pass, rules out the scaling question. Biplot axes are
  // then asked only with an environmental file; without one, both options stay as they were.
  if (o.ity != 0 && o.detrending.rescalingPasses <= 0 && o.iord != 1 && o.jord != 1) askScaling(e, o);
  else if (environmentalFile) askBiplotAxes(e, o);
  askDiagnostics(e, o);
}

}  // namespace engine
