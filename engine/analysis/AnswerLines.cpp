/*
 * Gives the analysis dialogues one way to ask, check and log an answer, so that the CON log gets
 * its line in the format of the question's table entry.
 */
#include "analysis/AnswerLines.h"

#include "input/InputAbort.h"

namespace engine {

void askLogged(Engine& engine, const answers::Line<int>& line, int& value) {
  requireAnswer(engine, engine.dialogue.askInt(line.lo, value, line.hi), line.status, line.refusal);
  // Comes after requireAnswer, because value holds the answer only then.
  logAnswer(engine, line.answerLine, {value});
}

std::string answerLine(std::string_view format, std::initializer_list<fmtio::OutItem> items) {
  return singleLine(fmtio::write(format, items));
}

void logAnswer(Engine& engine, std::string_view format, std::initializer_list<fmtio::OutItem> items) {
  engine.console.log(answerLine(format, items));
}

std::string answerEcho(long long value) { return fmtio::write("(' Answer = ',I2/)", {value}); }

}  // namespace engine
