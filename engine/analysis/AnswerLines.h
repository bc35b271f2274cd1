#pragma once
// How the analysis dialogues take an answer: the question through the primitive, the
// answer line of the CON log, and the " Answer = " echo.
#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine.h"
#include "format/FormatWriter.h"

namespace engine {

// One integer question with its answer line; the library build fails with the status and
// message when the CON file has ended before the answer.
struct IntQuestion {
  int lo, hi;
  const char* logFormat;  // the answer line, one integer item
  int status;
  const char* failure;
};

// Asks, then writes the answer line; value holds the default on entry.
void askLogged(Engine& engine, const IntQuestion& question, int& value);

// The answer line under the format.
void logAnswer(Engine& engine, std::string_view format, std::initializer_list<fmtio::OutItem> items);

// " Answer = " with the value in two columns, then an empty line.
std::string answerEcho(long long value);

}  // namespace engine
