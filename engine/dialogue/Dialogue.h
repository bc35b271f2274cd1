#pragma once
// The primitives through which every question of the engine is asked: one or two integers
// or reals with valid ranges and defaults, and file names. Asking routines write their own
// answer lines after an answer is accepted; only askFile writes its line itself.
#include <functional>
#include <string>
#include <string_view>

#include "io/Console.h"
#include "io/OpenFile.h"

namespace engine {

// What a file-name question opens.
enum class FileUse {
  Species,        // an existing file, kept by name for its reader
  Explanatory,    // an existing file, only tested here (covariables, environmental data ...)
  Print,          // written anew; an empty screen line comes first
  Solution,       // written anew; an empty screen line comes first
  Output,         // written anew
};

class Dialogue {
 public:
  explicit Dialogue(Console& console) : console_(console) {}

  // One value in [lo, hi]; value holds the default on entry and the answer on return.
  // False only in the library build, when the CON file has ended (the default stands).
  bool askInt(int lo, int& value, int hi);
  bool askInt(int lo1, int& value1, int hi1, int lo2, int& value2, int hi2);
  bool askReal(double lo, double& value, double hi);
  bool askReal(double lo1, double& value1, double hi1, double lo2, double& value2, double hi2);

  // A file name: name holds the default on entry and the answer on return (empty when the
  // file was skipped). The prompt is the question text; columns 15-54 of it become the
  // comment of the answer line. False only in the library build (end of the CON file, or
  // a file that does not open).
  // A required name that is skipped is asked again by the caller: it writes no answer line.
  // A print or SOL file is checked before it is opened (OutputPermission.h); `defaultFrom`
  // names the initialization file when the default name is its.
  bool askFile(FileUse use, std::string& name, std::string_view prompt, OpenedFile* opened = nullptr,
               bool required = false, const std::string& defaultFrom = {});
  // The library's message for a file question that failed: the fixed text, then the file
  // askFile could not open and the system's reason, when that was why.
  std::string fileFailure(std::string_view message) const;

  // For a file to be written: what the name already is to the run ("print file" ...), or
  // empty when it is free. A name in use is refused at its question.
  std::function<std::string(const std::string&)> roleOfFile;

  // An answer read met the end of its input: 1 when the question is to be asked again.
  int ansEof();

  // Logs the answers from now on to the file of that name, checked as every output file is
  // (an existing file is replaced only when it is an answer log); its first line is written
  // at once. Returns the name the log went to, empty when there is none.
  std::string startAnswerLog(const std::string& name);

 private:
  template <typename T>
  bool ask(int count, T lo1, T& value1, T hi1, T lo2, T& value2, T hi2);
  bool readFileAnswer(std::string& answer);
  // A name for a file to be written that the run already uses: said so, and true (the
  // automated run stops here).
  bool refusedAsInUse(const std::string& name);

  Console& console_;
  std::string refusedFile_;  // "NAME: REASON" of the last file askFile could not open
};

}  // namespace engine
