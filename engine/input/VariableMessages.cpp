/*
 * Words the stops and warnings met while reading an explanatory-variable file. A stop gives
 * stopInput the text to show, a status number and a one-line wording of the same trouble, and does
 * not return, so callers write no code for going on afterwards. The text shown depends on whether
 * the engine runs as a library, which is looked up at the time of the stop. The file name was made
 * fit for display in the constructor, and word_ tells covariables from environmental variables.
 */
#include "input/VariableMessages.h"

#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "ReaderMessages.h"

namespace engine {

void VariableMessages::unreadableHead() const { stopInHead(fileName_); }

void VariableMessages::readFailure(const std::string& reason) const {
  // Name and reason are joined into one string, because the formats below and in stopInHead have a
  // single place for them.
  const std::string cause = fileName_ + ": " + reason;
  // A line number below 3, or no source to ask, counts as trouble in the head and stops with
  // status 74. From 3 on it is a read error with status 75.
  if (!source_ || source_->lineNumber() < 3) stopInHead(cause);
  const char* console = "(' ***ABORT*** Error in file ',A,' detected')";
  const char* library = "(' Error in file ',A,' detected')";
  stopInput(engine_, fmtio::write(this->library() ? library : console, {cause}), 75,
            singleLine(fmtio::write("('Error in file ',A,' detected')", {cause})));
}

// Shared by unreadableHead and readFailure, so `file` is either the bare name or the name followed
// by a reason.
void VariableMessages::stopInHead(const std::string& file) const {
  // word_ is set directly against 'variables:', so it must bring any space or hyphen of its own.
  const char* console =
      "(' ***ABORT** End of file mark or error detected'/' in first three lines of file with ',A,'variables:'/1X,A)";
  const char* library =
      "(' End of file mark or error detected'/' in first three lines of file with ',A,'variables:'/1X,A)";
  // The one-line wording has its own format, in which a comma or 1X stands where the shown text
  // has a slash for a new line. A change of wording has to be made in all three formats.
  stopInput(engine_, fmtio::write(this->library() ? library : console, {word_, file}), 74,
            singleLine(fmtio::write("('End of file mark or error detected',' in first three lines of file with ',A,"
                                    "'variables:',1X,A)",
                                    {word_, file})));
}

void VariableMessages::parentheses() const {
  const char* console =
      "('**** ABORT, Parentheses do not match in',' the FORTRAN format'/' of the file with ',A,'variables: ',A)";
  const char* library = "(' Parentheses do not match in',' the FORTRAN format'/' of the file with ',A,'variables: ',A)";
  stopInput(engine_, fmtio::write(this->library() ? library : console, {word_, fileName_}), 62,
            singleLine(fmtio::write(
                "('Parentheses do not match in the FORTRAN format ','of the file with ',A,'variables: ',A)",
                {word_, fileName_})));
}

// The limit of 100 is written out in the texts and not derived from kMaxCouplets, which
// countCondensedVariables tests. Changing that constant means changing these three lines too.
void VariableMessages::couplets() const {
  const char* console = "(' ***ABORT***',' Number of couplets must be smaller than 100')";
  const char* library = "(' Number of couplets must be smaller than 100')";
  stopInput(engine_, fmtio::write(this->library() ? library : console), 63,
            singleLine(fmtio::write("('Number of couplets must be smaller than 100')")));
}

// Returns the lines without stopping, so that they can also be shown where the program goes on.
// tooManyVariables uses them for its stop.
std::string VariableMessages::tooManyVariablesLines(long long limit) const {
  const char* console =
      "(' *** ERROR ***'/' Number of ',A,'variables',' exceeds the current maximum number (',I5,' )'/' Change maximum "
      "data size by rerunning GRADIX',' in a long dialoque')";
  const char* library =
      "(' *** ERROR ***'/' Number of ',A,'variables',' exceeds the current maximum number (',I5,' )'/' Change maximum "
      "data size in a long dialoque')";
  return fmtio::write(this->library() ? library : console, {word_, limit});
}

// The status comes from the caller, as the same trouble can be found at different places;
// openVariableFile passes 64.
void VariableMessages::tooManyVariables(long long limit, int status) const {
  stopInput(engine_, tooManyVariablesLines(limit), status, variablesAboveLimit(covariables_, limit));
}

void VariableMessages::valueSpace(int sample, long long capacity) const {
  const char* console =
      "(1X,'At sample number ',I6,' the data space for ',A,'variables (',I6,') turns out to be too small.'/' Enlarge "
      "the size by running',' GRADIX in long dialogue')";
  const char* library =
      "(1X,'At sample number ',I6,' the data space for ',A,'variables (',I6,') turns out to be too small.'/' Change "
      "maximum data size in a long dialoque')";
  // The items follow the places in the format: number, word, number. The one-line wording is built
  // by valueSpaceTooSmall, which is given covariables_ and not word_.
  stopInput(engine_, fmtio::write(this->library() ? library : console, {sample, word_, capacity}), 71,
            valueSpaceTooSmall(covariables_, sample, capacity));
}

void VariableMessages::nonSequential(int sample, int previous) const {
  // One wording serves the console and the library, as it holds no abort mark. 2I6 takes two items
  // in turn, the sample just read and then the one before it.
  stopInput(engine_,
            fmtio::write("(' Non-sequential or equal sample numbers in file: ',A/' at samples with numbers: ',2I6)",
                         {fileName_, sample, previous}),
            72,
            singleLine(
                fmtio::write("(' Non-sequential or equal sample numbers in file: ',A,' at samples with numbers: ',2I6)",
                             {fileName_, sample, previous})));
}

void VariableMessages::negativeVariable(int sample) const {
  const char* console = "(' ***ABORT*** Negative sample number found in file ',A/' at sample',I6)";
  const char* library = "(' Negative sample number found in file ',A/' at sample',I6)";
  stopInput(
      engine_, fmtio::write(this->library() ? library : console, {fileName_, sample}), 73,
      singleLine(fmtio::write("('Negative sample number found in file ',A,' at sample',I6)", {fileName_, sample})));
}

// A previous of 0 means that no sample had been read, as when the heading of a score table is not
// found. Status 75 is shared with the late read failure, the repeated variable and the sample
// number above the limit, so the status alone does not tell them apart.
void VariableMessages::readError(int previous) const {
  const char* console = "(' ***ABORT*** Error in file ',A,' detected'/' when or just after reading sample number ',I5)";
  const char* library = "(' Error in file ',A,' detected'/' when or just after reading sample number ',I5)";
  // What lineOfFile makes of the source is added to the shown text only; the one-line wording does
  // without it. source_ is null when the constructor was given none.
  stopInput(engine_, fmtio::write(this->library() ? library : console, {fileName_, previous}) + lineOfFile(source_), 75,
            singleLine(fmtio::write("('Error in file ',A,' detected',' when or just after reading sample number ',I5)",
                                    {fileName_, previous})));
}

void VariableMessages::repeatedVariable(int sample, int variable) const {
  const char* console = "(' ***ABORT*** Variable',I6,' is given more than once in sample',I6/' of file ',A)";
  const char* library = "(' Variable',I6,' is given more than once in sample',I6/' of file ',A)";
  // The variable goes before the sample here, the reverse of the parameters. Both are integers, so
  // swapping them would compile and print the wrong numbers.
  stopInput(engine_, fmtio::write(this->library() ? library : console, {variable, sample, fileName_}), 75,
            singleLine(fmtio::write("('Variable',I6,' is given more than once in sample',I6,' of file ',A)",
                                    {variable, sample, fileName_})));
}

void VariableMessages::sampleNumber(long long sample, long long limit) const {
  // The finished sentence is passed as an item and not joined to the format, so quotes or
  // parentheses in it cannot be taken for format codes.
  const std::string text = datafile::messages::sampleAboveLimit(sample, limit);
  const char* console = "(' ***ABORT*** ',A/' in file ',A)";
  const char* library = "(1X,A/' in file ',A)";
  stopInput(engine_, fmtio::write(this->library() ? library : console, {text, fileName_}), 75,
            singleLine(fmtio::write("(A,' in file ',A)", {text, fileName_})));
}

// The one message here that shows its text and returns, so reading goes on after it.
void VariableMessages::warn(const std::string& warning) const { warnAboutFile(engine_, warning, fileName_); }

}  // namespace engine
