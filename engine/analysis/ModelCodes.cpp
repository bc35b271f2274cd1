#include <array>

#include "analysis/AnalysisType.h"
#include "core/EngineStop.h"
#include "format/ListReader.h"

namespace engine {
namespace {

// The answer source as a line source, so that the codes are read list-directed: blanks or
// commas between them, and on over further lines until all four are given.
class AnswerSource : public fmtio::LineSource {
 public:
  explicit AnswerSource(Console& console) : console_(console) {}
  bool next(std::string& line) override { return console_.readAnswer(line); }

 private:
  Console& console_;
};

}  // namespace

void askModelCodes(Engine& e, AnalysisOptions& o) {
  Console& c = e.console;
  std::array<int, 4> codes{o.ity, o.neigz, o.iord, o.jord};
  for (;;) {
    std::array<int, 4> read = codes;
    AnswerSource source(c);
    const fmtio::ReadStatus status = fmtio::readList(source, fmtio::InputList().integers(read.data(), read.size()));
    if (status == fmtio::ReadStatus::Ok) {
      codes = read;
      break;
    }
    // Neither an end of the answers nor a word in place of a number may end the run
    // unannounced: they are handled as the primitives handle them.
    if (status == fmtio::ReadStatus::EndOfFile) {
      if (c.library()) e.fail(76, "Error reading analysis number option");
      if (c.automated()) c.stopMsg("EOF of automated input, quitting...", kConsoleOnlyStatus);
      if (e.dialogue.ansEof() == 1) continue;
      break;  // the end of the keyboard: the current codes stand
    }
    if (c.automated()) c.stopMsg("Error in input", kConsoleOnlyStatus);
    if (c.library()) c.stopMsg(c.atAnswerPlace("Error in input"), kGeneralFailure);
    c.line("Error in input, please try again");
  }
  o.ity = codes[0];
  o.neigz = codes[1];
  o.iord = codes[2];
  o.jord = codes[3];
}

}  // namespace engine
