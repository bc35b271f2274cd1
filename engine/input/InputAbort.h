#pragma once
// How the input routines end a run: the lines go to the screen and the print file, then
// the console build stops with the status and the library build fails with its message.
#include <string>
#include <string_view>

#include "Engine.h"
#include "format/FormatWriter.h"
#include "format/LineSource.h"

namespace engine {

// Formatted lines (each ending in '\n') to the screen and the print file.
void showAndPrint(Engine& engine, std::string_view lines);

// Writes the lines to the screen and the print file, then ends the run with the status;
// the library build carries libraryMessage back to its caller.
[[noreturn]] void stopInput(Engine& engine, std::string_view lines, int status, std::string_view libraryMessage);

// The library build's answer to a question that met the end of its CON file: the message says
// where the answers ran out.
inline void requireAnswer(Engine& engine, bool answered, int status, std::string_view message) {
  if (!answered) engine.fail(status, engine.console.atAnswersEnd(message));
}

// A warning about a data file that is read on (what the read passes over), to the screen
// and the print file; nothing for an empty text.
void warnAboutFile(Engine& engine, std::string_view warning, std::string_view fileName);

// The line of a data file where reading stopped, with its text, as a message line; empty
// before the first line.
std::string lineOfFile(const fmtio::FileLineSource* source);

// One formatted line without its line end, for the library build's message text.
using fmtio::singleLine;

}  // namespace engine
