/*
 * Turns the answer to the analysis question into model settings, and repeats the question while
 * the choice needs environmental data and no such file is named. Numbers 1 to 9 are decoded by
 * their row and column in the screen table; 10 has the four model codes read instead. Both ways
 * set environmentalData, which decides whether askAnalysisType accepts the choice or passes it to
 * refuseCanonical.
 */
#include "analysis/AnalysisType.h"

#include "analysis/AnswerLines.h"
#include "dialogue/ConAnswers.h"
#include "core/EngineStop.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

constexpr const char* kTypeTable =
    "\n"
    " *** Type of analysis ***\n"
    "  Model             Gradient analysis\n"
    "               indirect     direct     hybrid\n"
    " linear         1=PCA       2= RDA       3\n"
    " unimodal       4= CA       5= CCA       6\n"
    "    ,,          7=DCA       8=DCCA       9\n"
    "               10=non-standard analysis\n"
    " Type analysis number\n";

void setStandardModel(AnalysisOptions& o, int number) {
  // Example: number 8 has row (8 - 1) / 3 = 2 and column 8 - 3 * 2 = 2, which gives ity 0 and
  // neigz 4.
  static constexpr int kModel[] = {-1, 1, 0};   // by row: linear, unimodal, detrended
  static constexpr int kAxes[] = {0, 4, 2};     // by column: indirect, direct, hybrid
  const int column = analysisColumn(number);
  o.analysisNumber = number;
  o.ity = kModel[(number - 1) / 3];
  o.neigz = kAxes[column - 1];
  o.iord = 0;
  o.jord = 0;
  o.environmentalData = column > 1;
}

void setNonStandardModel(Engine& e, AnalysisOptions& o) {
  o.analysisNumber = kNonStandardAnalysis;
  // Written to the engine settings, so optDlg goes on to the long-dialogue questions, and the
  // switch stays on for later analyses.
  e.settings.longDialogue = 1;
  showAndPrint(e, " Type values of ITY, NEIGZ, IORD, JORD (NO DEFAULTS SUPPLIED!)\n");
  askModelCodes(e, o);
  logAnswer(e, "(4I4,' = ITY NEIGZ IORD JORD')", {o.ity, o.neigz, o.iord, o.jord});
  showAndPrint(e, fmtio::write("(' ITY= ',I3,' NEIGZ=',I3,' IORD= ',I3,' JORD= ',I3//' **** NO CHECK IS MADE "
                               "WHETHER THIS SPECIFIES A (USEFUL)',' ANALYSIS ****'/)",
                               {o.ity, o.neigz, o.iord, o.jord}));
  o.environmentalData = o.neigz > 0;
}

// A canonical analysis needs environmental data: refused, and an indirect analysis of the
// same model offered instead.
int refuseCanonical(Engine& e, const AnalysisOptions& o) {
  Console& c = e.console;
  if (c.library()) {
    const char* message = "Error: No environm. data for direct analysis";
    c.line(message);
    e.fail(77, message);
  }
  if (c.automated()) c.stopMsg("No env.data for direct analysis - quitting", kConsoleOnlyStatus);
  c.line(" **** ERROR ***** You did not specify environmental data");
  c.line(" **** Therefore a direct analysis is not possible");
  c.line(" **** Please try again or end this run by pressing control C");
  c.line("");
  // The indirect analysis in the same row, which needs no environmental data: a refused 8 or 9
  // offers 7, a refused 2 offers 1.
  return o.ity == 0 ? 7 : o.ity > 0 ? 4 : 1;
}

}  // namespace

void askAnalysisType(Engine& e, AnalysisOptions& o) {
  const bool environmentalFile = !e.settings.environmentalFile.empty();
  int number = answers::offeredAnalysis(o.analysisNumber, environmentalFile);
  for (;;) {
    // Held anew in each round, so that a refused answer can be dropped and only the accepted one
    // is kept after the loop.
    e.holdAnswers();
    showAndPrint(e, kTypeTable);
    askLogged(e, answers::kAnalysisType, number);
    showAndPrint(e, answerEcho(number));
    if (number == 10) setNonStandardModel(e, o);
    else setStandardModel(o, number);
    if (!o.environmentalData || environmentalFile) break;
    e.dropAnswers();
    number = refuseCanonical(e, o);
    o.environmentalData = false;
  }
  e.keepAnswers();
  // An indirect analysis has just set the flag to false; a named file turns it on again, whatever
  // the model.
  if (environmentalFile) o.environmentalData = true;
}

}  // namespace engine
