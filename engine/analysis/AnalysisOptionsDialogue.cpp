/*
 * Settles the model and options of one analysis and prints a summary of them. optDlg drives the
 * steps on one shared AnalysisOptions, and their order matters: those after askAnalysisType branch
 * on the ity and neigz it sets. A first analysis starts from the engine settings, a later one from
 * what the previous analysis left in the same object.
 */
#include "analysis/AnalysisOptionsDialogue.h"

#include <algorithm>

#include "analysis/AnalysisType.h"
#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "format/TerminalText.h"
#include "input/InputAbort.h"
#include "analysis/OptionQuestions.h"

namespace engine {
namespace {

void takeSettings(const EngineSettings& s, AnalysisOptions& o) {
  o.analysisNumber = s.analysisNumber;
  o.detrending = {s.segments, s.rescalingPasses, s.rescalingThreshold};
  o.biplotAxes = s.biplotAxes;
  o.diagnostics = s.diagnostics;
  o.forwardSelection = s.forwardSelection;
}

void printDataFiles(Engine& e) {
  const EngineSettings& s = e.settings;
  e.print("");
  e.print(" *** Data files ***");
  e.print(" Species data       : " + fmtio::terminalSafeName(s.speciesFile));
  e.print(" Covariable data    : " + fmtio::terminalSafeName(s.covariableFile));
  e.print(" Environmental data : " + fmtio::terminalSafeName(s.environmentalFile));
  e.print(" Initialization file: " + fmtio::terminalSafeName(e.ini.path));
  e.print("");
}

void settleFirstAnalysis(Engine& e, AnalysisOptions& o) {
  printDataFiles(e);
  o.scaling = answers::scalingOfPair(e.settings.scalingCode, o.ity < 0);
  // Kept before settleOptions can overwrite scaling with -1, so that settleLaterAnalysis has the
  // first value to return to; initialDetrending below serves likewise.
  o.initialScaling = o.scaling;
  if (o.neigz == 0) e.settings.speciesCentring = std::min(e.settings.speciesCentring, 3);
  o.forwardSelection = 0;
  o.initialDetrending = o.detrending;
}

// A later analysis returns to the first one's detrending or scaling where the analysis in
// between had set them aside.
void settleLaterAnalysis(AnalysisOptions& o) {
  // Example: CA after DCA. DCA left scaling at -1 and its segments above 0, so CA takes back
  // initialScaling. If settleOptions then clears the segments, a following DCA takes back
  // initialDetrending.
  if (o.ity == 0 && o.detrending.segments == 0) o.detrending = o.initialDetrending;
  else if (o.ity > 0 && o.detrending.segments > 0) o.scaling = o.initialScaling;
}

void askCanonicalAxes(Engine& e, AnalysisOptions& o) {
  showAndPrint(e, " Type number of canonical axes (1,2 or 3)\n");
  o.neigz = answers::kCanonicalAxes.byDefault;
  askLogged(e, answers::kCanonicalAxes, o.neigz);
  showAndPrint(e, answerEcho(o.neigz));
}

void settleOptions(AnalysisOptions& o, bool nonStandard) {
  // Only an analysis that asks for rescaling is rescaled.
  if (o.ity != 0 && !rescalingAsked(o.ity, nonStandard)) o.detrending = {0, 0, 0.0};
  if (o.ity >= 0) {
    // A negative scaling turns hillScaling on, so ity 0 and rescaled axes get it whatever was
    // chosen before. The passes can be tested here because the step above has cleared them where
    // no rescaling was asked.
    if (o.ity == 0 || o.detrending.rescalingPasses > 0) o.scaling = -1;
    o.hillScaling = o.scaling < 0;
  }
  // The placeholder 99 gives way to the hybrid number of the model's row: ity -1 becomes 3, 0
  // becomes 9 and 1 becomes 6.
  if (nonStandard) o.analysisNumber = o.ity < 0 ? 3 : o.ity == 0 ? 9 : 6;
  if (o.diagnostics != 0) {
    if (o.ity == 0) o.diagnostics = 2;
    else if (o.ity < 0) o.diagnostics = 1;
  }
}

// The options in the print file, the equals signs in column 39.
void printOptions(Engine& e, const AnalysisOptions& o) {
  if (o.ity == 0) {
    e.printText(fmtio::write("(' Number of segments',19X,'=',I5)", {o.detrending.segments}));
    if (o.detrending.rescalingPasses > 0) e.print(" Nonlinear recaling of axes");
    e.printText(fmtio::write("(' Rescaling threshold',18X,'=',F5.2)", {o.detrending.rescalingThreshold}));
    e.printText(fmtio::write("(' Number of axes in biplot',13X,'=',I5/)", {o.biplotAxes}));
  } else {
    if (!e.settings.environmentalFile.empty())
      e.printText(fmtio::write("(' Forward selection of envi. variables',1X,'=',I5)", {o.forwardSelection}));
    e.printText(fmtio::write("(' Scaling of ordination scores',9X,'=',I5)", {o.scaling}));
  }
  e.printText(fmtio::write("(' Diagnostics',26X,'=',I5)", {o.diagnostics}));
}

}  // namespace

void optDlg(Engine& e, AnalysisOptions& o, int next) {
  if (next == 0) takeSettings(e.settings, o);
  askAnalysisType(e, o);
  // Read now, because settleOptions replaces the 99 by a number from 1 to 9.
  const bool nonStandard = o.analysisNumber == kNonStandardAnalysis;
  if (next == 0) settleFirstAnalysis(e, o);
  else settleLaterAnalysis(o);
  if (!nonStandard && analysisColumn(o.analysisNumber) == 3) askCanonicalAxes(e, o);
  // settleOptions sets hillScaling only for ity of 0 or more, so a linear model must clear what an
  // earlier unimodal choice left.
  if (o.ity < 0) o.hillScaling = false;
  if (e.settings.longDialogue) askLongDialogueOptions(e, o, nonStandard);
  settleOptions(o, nonStandard);
  printOptions(e, o);
}

}  // namespace engine
