/*
 * Sends messages to the screen and the print file alike, and ends a run after showing why.
 */
#include "input/InputAbort.h"

#include <string>

#include "format/FormatWriter.h"

namespace engine {

void showAndPrint(Engine& engine, std::string_view lines) {
  engine.console.text(lines);
  engine.printText(lines);
}

void stopInput(Engine& engine, std::string_view lines, int status, std::string_view libraryMessage) {
  showAndPrint(engine, lines);
  // The library build leaves here; only the console build reaches the stop below.
  if (engine.console.library()) engine.fail(status, libraryMessage);
  engine.console.stopShown(lines, status);
}

void warnAboutFile(Engine& engine, std::string_view warning, std::string_view fileName) {
  if (warning.empty()) return;
  showAndPrint(engine,
               fmtio::write("(' ***WARNING*** ',A/' in file ',A)", {std::string(warning), std::string(fileName)}));
}

std::string lineOfFile(const fmtio::FileLineSource* source) {
  // With no source, or nothing read yet, the text is empty and can be appended as it is.
  if (!source || source->lineNumber() == 0) return {};
  return " Line " + std::to_string(source->lineNumber()) + " of the file: " + source->lastLine() + "\n";
}

}  // namespace engine
