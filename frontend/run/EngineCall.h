#pragma once
// One call of the engine library's entry: the 512-character message area, the CON path and
// the signed number of permutations in, the status out. Whatever the engine throws becomes
// the status of an exception, and the floating-point state of the calling thread is the same
// after the call as before it.
#include <string>

#include "EngineCallbacks.h"
#include "files/WritePlace.h"

namespace gradwin::run {

inline constexpr const char* kEngineLibraryName = "libgrx10_64.so";
inline constexpr int kMessageArea = 512;
// The status the front-end gives an exception raised inside the call.
inline constexpr int kExceptionStatus = 1000;

// The loaded library's entry and callback word.
class EngineBinding {
 public:
  virtual ~EngineBinding() = default;
  virtual void setCallbacks(const EngineCallbacks* table) = 0;
  virtual int call(char* message, const char* conPath, const int* permutations, int messageLength, int pathLength) = 0;
  // Where an output's name led when the user agreed to the run: the next call writes it only
  // there. A stand-in engine that writes no files has no use for it.
  virtual void agreeOutput(const std::string& name, const platform::WritePlace& place) {
    static_cast<void>(name);
    static_cast<void>(place);
  }
};

struct EngineOutcome {
  int status = 0;
  // After a failure: the engine's blank-padded message area, or the text of an exception.
  std::string message;
};

EngineOutcome callEngine(EngineBinding& engine, const std::string& conPath, int permutations);

}  // namespace gradwin::run
