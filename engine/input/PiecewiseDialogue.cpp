/*
 * Asks for the couplets of a piecewise linear transformation and returns them as points that run
 * from 0 to kLastOldValue. Each answer is logged and echoed, then ends the list, restarts it or
 * joins it. Entry ends with a negative old value once two couplets are kept, or when the list is
 * full; library and automated runs stop on a list that is too short or full.
 */
#include "format/FormatWriter.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/CoupletList.h"
#include "input/InputAbort.h"
#include "input/TransformChoice.h"

namespace engine {
namespace {

constexpr std::size_t kMaxPiecewiseCouplets = 45;
// The last point stands for every larger value.
// Beyond the last couplet the line is flat, so the point's old value changes no result.
constexpr double kLastOldValue = 1e10;

// At the terminal the list is entered anew; a replay cannot do that, so it stops.
void refuseList(Engine& engine, int status, const char* automatedText, const char* libraryText) {
  // Comes back to the caller only at the terminal.
  if (engine.console.library()) engine.fail(status, libraryText);
  if (engine.console.automated()) engine.console.stopMsg(automatedText, status);
}

}  // namespace

std::vector<std::array<double, 2>> askPiecewisePoints(Engine& engine, const AnalysisOptions& options) {
  engine.console.text(
      fmtio::write("(/' Enter couplets of old and new values for'/' piecewise linear "
                   "transformation, ending with -1 0')"));
  engine.print(" Piecewise linear transformation of species data");
  constexpr auto& question = answers::kCouplet;
  const double lowestNew = (options.linear() ? question.second : answers::kUnimodalCoupletTo).lo;
  answers::CoupletList couplets;
  for (;;) {
    // Set anew in each round, so that a question starts from the defaults and not from the last
    // answer.
    double old = question.byDefault, now = question.second.byDefault;
    requireAnswer(engine,
                  engine.dialogue.askReal(question.lo, old, question.hi, lowestNew, now, question.second.hi),
                  question.status, question.refusal);
    engine.console.log(singleLine(fmtio::write(question.answerLine, {old, now})));
    engine.console.text(fmtio::write("(1X,2F8.2)", {old, now}));
    if (old < 0) {
      if (couplets.kept().size() >= 2) break;
      refuseList(engine, 19, " More couplets required in piecew.transf.",
                 " More couplets required in piecewise transform");
      engine.console.text(fmtio::write("(' *** ERROR ***'/' More couplets required'/' Please retry'//)"));
      couplets.clear();
      continue;
    }
    // A non-empty result means the list was restarted, so the size test below is skipped.
    if (const auto leftOut = couplets.add({old, now}); !leftOut.empty()) {
      showAndPrint(engine, fmtio::write("(' Old values may not fall: the list starts again after these couplets,',"
                                        "' which are left out')"));
      for (const auto& [from, to] : leftOut) showAndPrint(engine, fmtio::write("(1X,2F8.2)", {from, to}));
      continue;
    }
    // Tested after adding: at the terminal the 45th couplet is itself kept and ends the entry
    // without an end mark.
    if (couplets.kept().size() == kMaxPiecewiseCouplets) {
      refuseList(engine, 20, " Too many couplets in piecew.transf.", " Too many couplets in piecewise transformation");
      showAndPrint(engine, fmtio::write("(1X,'This is enough - calculation proceeds')"));
      break;
    }
  }
  // Only the couplets used, once the list is complete.
  engine.print(" FROM          TO");
  for (const auto& [from, to] : couplets.kept()) engine.printText(fmtio::write("(1X,2F8.2)", {from, to}));
  engine.print("");
  const std::vector<answers::Couplet>& kept = couplets.kept();
  // Old values below the first couplet get its new value: (1, 0) and (5, 2) become (0, 0), (1, 0),
  // (5, 2) and (1e10, 2). front() and back() exist because at least two couplets are kept here.
  std::vector<std::array<double, 2>> points{{0.0, kept.front()[1]}};
  points.insert(points.end(), kept.begin(), kept.end());
  points.push_back({kLastOldValue, kept.back()[1]});
  return points;
}

}  // namespace engine
