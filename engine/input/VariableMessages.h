#pragma once
// What reading an explanatory-variable file prints when it stops, with the status and the
// library build's wording of each stop. The library build writes the same lines without
// their abort marks.
#include <string>

#include "Engine.h"
#include "dialogue/SizeFit.h"
#include "format/LineSource.h"
#include "format/TerminalText.h"

namespace engine {

enum class VariableKind { Covariables, Environmental };

class VariableMessages {
 public:
  // The source, when given, names the line where reading stopped in a read error.
  VariableMessages(Engine& engine, VariableKind kind, const std::string& fileName,
                   const fmtio::FileLineSource* source = nullptr)
      : engine_(engine),
        covariables_(kind == VariableKind::Covariables),
        word_(variableWord(covariables_)),
        fileName_(fmtio::terminalSafeName(fileName)), source_(source) {}

  const std::string& word() const { return word_; }
  const std::string& fileName() const { return fileName_; }

  [[noreturn]] void unreadableHead() const;
  // The system failed to read the file: within its first three lines as unreadableHead, later
  // as a read error, each naming the file and the reason.
  [[noreturn]] void readFailure(const std::string& reason) const;
  [[noreturn]] void parentheses() const;
  [[noreturn]] void couplets() const;
  // The lines that say more variables than `limit` are asked for.
  std::string tooManyVariablesLines(long long limit) const;
  [[noreturn]] void tooManyVariables(long long limit, int status) const;
  [[noreturn]] void valueSpace(int sample, long long capacity) const;
  [[noreturn]] void nonSequential(int sample, int previous) const;
  [[noreturn]] void negativeVariable(int sample) const;
  [[noreturn]] void readError(int previous) const;
  [[noreturn]] void repeatedVariable(int sample, int variable) const;
  [[noreturn]] void sampleNumber(long long sample, long long limit) const;
  // What the read passes over, told and read on.
  void warn(const std::string& warning) const;

 private:
  bool library() const { return engine_.console.library(); }
  [[noreturn]] void stopInHead(const std::string& file) const;

  Engine& engine_;
  bool covariables_;
  std::string word_;
  std::string fileName_;  // as shown: a line end or control character in it escaped
  const fmtio::FileLineSource* source_;
};

}  // namespace engine
