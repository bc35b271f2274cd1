#pragma once
// What reading the species data prints: the header of the file and the aborts, each with
// its status and its library-build wording.
#include <string>

#include "input/DataHead.h"
#include "Engine.h"
#include "format/LineSource.h"
#include "format/TerminalText.h"

namespace engine {

class SpeciesMessages {
 public:
  // The source, when given, names the line where reading stopped in a data error.
  SpeciesMessages(Engine& engine, const std::string& fileName, const fmtio::FileLineSource* source = nullptr)
      : engine_(engine), fileName_(fmtio::terminalSafeName(fileName)), source_(source) {}

  // The header of the full and condensed formats (full: a count of 0), and of the free one.
  void header(const DataHead& head, int couplets) const;
  void freeHeader(const DataHead& head) const;

  [[noreturn]] void unreadableHead() const;
  // The system failed to read the file: within its first three lines as unreadableHead, later
  // as a data error, each naming the file and the reason.
  [[noreturn]] void readFailure(const std::string& reason) const;
  [[noreturn]] void parentheses(const DataHead& head) const;
  [[noreturn]] void couplets() const;
  [[noreturn]] void dataError(int sample) const;
  [[noreturn]] void nonSequential(int previous) const;
  [[noreturn]] void negative(int sample) const;
  [[noreturn]] void noSpace(int sample) const;
  [[noreturn]] void sampleNumber(long long highest, long long limit) const;
  [[noreturn]] void speciesNumber(long long highest, long long limit) const;
  [[noreturn]] void repeatedSpecies(int sample, int species) const;
  // What the read passes over, told and read on.
  void warn(const std::string& warning) const;

 private:
  [[noreturn]] void stopAsConsole(const std::string& lines, int status) const;

  Engine& engine_;
  std::string fileName_;  // as shown: a line end or control character in it escaped
  const fmtio::FileLineSource* source_;
};

}  // namespace engine
