/*
 * Checks the sizes of an analysis against the engine's limits and against what the samples can
 * support, before they are used. Each check returns quietly when the sizes fit and otherwise ends
 * the run. The library build ends through fail() with a message, the console build shows the text
 * and ends through stopShown(), both with the same status. The code after a library branch relies
 * on fail() not returning.
 */
#include "prepare/DimCheck.h"

#include <cstdlib>
#include <string>

#include "Engine.h"
#include "dialogue/SizeFit.h"
#include "format/FormatWriter.h"

namespace engine {
namespace {

// A limit that polynomial detrending would pass: "Increase the value of ..." and stop.
[[noreturn]] void dimensionError(Engine& e, const char* name, long long needed, int status) {
  if (e.console.library()) {
    const std::string text = increaseDimension(name, needed, status == 27);
    e.console.text(text + "\n");
    e.fail(status, text);
  }
  // The name is placed inside a quoted literal of the format, so it must not contain an
  // apostrophe.
  const std::string shown =
      " **** DIMENSION ERROR ****\n" +
      fmtio::write(std::string("(' Increase the value of ") + name + " in MAIN program to ',I7)", {needed});
  e.console.text(shown);
  e.console.stopShown(shown, status);
}

}  // namespace

void dimCheckSamples(Engine& e, const DimCheckSizes& s) {
  if (s.nAll <= e.dims.mmax) return;
  if (e.console.library()) {
    e.console.line("ABORT: Too many samples, please specify less");
    e.fail(24, "ABORT: Too many samples, please specify less");
  }
  const char* shown = " **** ABORT **** Too many samples, please specify more\n";
  e.console.text(shown);
  e.console.stopShown(shown, 24);
}

namespace {

[[noreturn]] void noResidualVariance(Engine& e) {
  const char* shown =
      " ***ABORT***  No active samples or more covariables than ( no. active samples - 2)\n"
      " No residual variance left\n";
  e.showAndPrint(shown);
  if (e.console.library())
    e.fail(25, "ABORT: No active samples or more covariables than (active samples - 2) ; No residual variance left");
  e.console.stopShown(shown, 25);
}

}  // namespace

void dimCheckActiveSamples(Engine& e, const DimCheckSizes& s) {
  if (s.nAct <= 1) noResidualVariance(e);
}

void dimCheckVariables(Engine& e, const DimCheckSizes& s) {
  const MaxDimensions& d = e.dims;
  // With 10 active samples, 8 covariables pass and 9 stop the run.
  if (s.covariables >= s.nAct - 1) noResidualVariance(e);
  // Widened before multiplying, so that a large product cannot overflow int and slip under the
  // limit.
  if (static_cast<long long>(s.environmental) * s.covariables > d.nztri + d.nwork) {
    if (e.console.library()) {
      e.console.line(" Change maximum data sizes after choosing a long dialogue");
      e.fail(26, " Change maximum data sizes after choosing a long dialogue");
    }
    const char* shown = " **** ABORT ****  Change maximum data sizes\n after choosing a long dialogue\n";
    e.console.text(shown);
    e.console.stopShown(shown, 26);
  }
  const int order = std::abs(s.ity);
  // The sign of ity does not matter for the order, but -100 is excepted and needs no extra room.
  // For order 3, 2 covariables and 50 samples, the needs are 100 + 450 = 550 values and 2 + 9 = 11
  // variables.
  if (order >= 2 && s.ity != -100) {
    const long long values = static_cast<long long>(s.covariables) * s.nAll + 3LL * order * s.nAll;
    if (values > d.nadat) dimensionError(e, "NADAT", values, 27);
    const long long count = s.covariables + 3LL * order;
    if (count > d.namax) dimensionError(e, "NAMAX", count, 28);
  }
  // Only a warning, and the run goes on: with 10 active samples, 9 variables in total pass
  // silently and 10 bring the message.
  if (s.covariables + s.environmental > s.nAct - 1) {
    e.showAndPrint(" **** WARNING\n"
                   " **** Number of envi. and co- variables exceeds number of samples-1\n"
                   " **** Some variables (often, the last ones) will be found collinear\n\n");
  }
}

}  // namespace engine
