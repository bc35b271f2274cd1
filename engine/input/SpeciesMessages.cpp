/*
 * Words the header and the aborts of species reading and hands them to the engine. An abort
 * carries a status and two texts, one laid out over lines for the console and one on a single line
 * for the library build. Where the two differ only in layout, stopAsConsole derives the second
 * from the first. The aborts do not return, and the readers rely on that after calling them.
 */
#include "input/SpeciesMessages.h"

#include "dialogue/SizeFit.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "ReaderMessages.h"

namespace engine {
namespace {

// Shared by header, which fills all four items, and by parentheses, which passes three and gives
// no number of couplets.
constexpr const char* kHeader =
    "(/' File   : ',A/' Title  : ',A/' Format : ',1X,A68:/' No. of couplets of species number and abundance',"
    "' per line : ',I4//)";

}  // namespace

void SpeciesMessages::header(const DataHead& head, int couplets) const {
  showAndPrint(engine_, fmtio::write(kHeader, {fileName_, head.title, head.formatLine, couplets}));
}

void SpeciesMessages::freeHeader(const DataHead& head) const {
  showAndPrint(engine_, fmtio::write("(/' File   : ',A/' Title  : ',A/' Format : ',1X,A10/' Number of species: ',I6/"
                                     "' Number of samples: ',I6//)",
                                     {fileName_, head.title, head.formatLine, head.count, head.freeSamples}));
}

// For aborts whose library wording is the console text put on one line; those with a wording of
// their own call stopInput or fail directly.
void SpeciesMessages::stopAsConsole(const std::string& lines, int status) const {
  stopInput(engine_, lines, status, singleLine(lines));
}

namespace {

// The head's stop, naming the file and, after a failed read, the system's reason.
[[noreturn]] void stopInHead(Engine& engine, const std::string& file) {
  // The file argument is printed as it comes, so readFailure can pass the name and the reason
  // joined in one string.
  stopInput(engine,
            fmtio::write("(' ***ABORT*** End of file mark or error detected within'/' first three lines of the file "
                         "with species data'/1X,A)",
                         {file}),
            12,
            singleLine(fmtio::write("('ABORT: End of file mark or error detected within ',' first three lines of "
                                    "the file with species data ',A)",
                                    {file})));
}

}  // namespace

void SpeciesMessages::unreadableHead() const { stopInHead(engine_, fileName_); }

void SpeciesMessages::readFailure(const std::string& reason) const {
  const std::string cause = fileName_ + ": " + reason;
  // A failure while the line number is 2 stops as a head error with status 12; at 3 it becomes a
  // data error with status 13. Without a source the position is unknown and the head's stop is
  // used.
  if (!source_ || source_->lineNumber() < 3) stopInHead(engine_, cause);
  stopInput(engine_, fmtio::write("(' ***ABORT*** Error in species data'/' in file ',A)", {cause}), 13,
            singleLine(fmtio::write("(' ***ABORT*** Error in species data in file ',A)", {cause})));
}

void SpeciesMessages::parentheses(const DataHead& head) const {
  // The library branch comes before the header is shown, so its caller gets one line of text; the
  // console prints the header first, which puts the faulty format in front of the user.
  if (engine_.console.library())
    engine_.fail(4, singleLine(fmtio::write("('ABORT: Parentheses do not match in',' the FORTRAN format of the "
                                            "file with species data: ',A)",
                                            {fileName_})));
  showAndPrint(engine_, fmtio::write(kHeader, {fileName_, head.title, head.formatLine}));
  stopAsConsole(fmtio::write("('**** ABORT, Parentheses do not match in',' the FORTRAN format'/' of the file with "
                             "species data: ',A)",
                             {fileName_}),
                4);
}

void SpeciesMessages::couplets() const {
  // The library text leaves out the asterisks of the console text, so it cannot be derived by
  // stopAsConsole.
  if (engine_.console.library())
    engine_.fail(5, singleLine(fmtio::write("(' ABORT:',' number of couplets must be smaller than 100')")));
  stopAsConsole(fmtio::write("(' ***ABORT***',' number of couplets must be smaller than 100')"), 5);
}

// The sample is the one the reader had reached: the last one accepted in the full format, the open
// one in the condensed format, the one being read in the free format, and 0 when the format itself
// is absent. The line of the file is added to the console text alone.
void SpeciesMessages::dataError(int sample) const {
  stopInput(engine_,
            fmtio::write("(' ***ABORT*** Error in species data'/' when or just',' after reading sample number ',I5)",
                         {sample}) +
                lineOfFile(source_),
            13,
            singleLine(fmtio::write(
                "(' ***ABORT*** Error in species data when or just',' after reading sample number ',I5)", {sample})));
}

// Takes the last accepted number, not the offending one: a 7 read after 9 is reported as found
// after sample 9.
void SpeciesMessages::nonSequential(int previous) const {
  stopAsConsole(fmtio::write("(1X,'***ABORT*** Non-sequential sample',' number found after sample',I5)", {previous}),
                11);
}

void SpeciesMessages::negative(int sample) const {
  stopAsConsole(fmtio::write("(1X,'***ABORT*** Negative number found in sample',I5)", {sample}), 10);
}

void SpeciesMessages::noSpace(int sample) const {
  stopAsConsole(noSpaceForSpecies(sample) + "\n", 9);
}

// Each number whole, whatever its size, with the blanks that set it apart.
void SpeciesMessages::sampleNumber(long long highest, long long limit) const {
  const std::string text = datafile::messages::sampleAboveLimit(highest, limit);
  stopInput(engine_, " ***ABORT*** " + text + "\n", 8, " ABORT: " + text);
}

void SpeciesMessages::speciesNumber(long long highest, long long limit) const {
  const std::string text = speciesAboveLimit(highest, limit);
  stopInput(engine_, " ***ABORT*** " + text + "\n", 7, " ABORT: " + text);
}

// The arguments come as sample, species, but the text names the species first, hence the swapped
// order in the list. The status 13 is shared with dataError.
void SpeciesMessages::repeatedSpecies(int sample, int species) const {
  stopAsConsole(
      fmtio::write("(1X,'***ABORT*** Species',I6,' is given more than once in sample',I6)", {species, sample}), 13);
}

// The record readers pass their warnings on without testing for an empty text, so that case is
// left to warnAboutFile.
void SpeciesMessages::warn(const std::string& warning) const { warnAboutFile(engine_, warning, fileName_); }

}  // namespace engine
