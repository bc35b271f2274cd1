#pragma once
// How the analysis dialogues take an answer: the question through the primitive, the
// answer line of the CON log, and the " Answer = " echo.
#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine.h"
#include "dialogue/ConDialogue.h"
#include "format/FormatWriter.h"

namespace engine {

// Asks one whole number of the dialogue's table, then writes its answer line; value holds
// the default on entry. The library build fails with the line's status and words when the
// CON file has ended before the answer.
void askLogged(Engine& engine, const answers::Line<int>& line, int& value);

// The answer line under the format, and that line written to the log.
std::string answerLine(std::string_view format, std::initializer_list<fmtio::OutItem> items);
void logAnswer(Engine& engine, std::string_view format, std::initializer_list<fmtio::OutItem> items);

// " Answer = " with the value in two columns, then an empty line.
std::string answerEcho(long long value);

}  // namespace engine
