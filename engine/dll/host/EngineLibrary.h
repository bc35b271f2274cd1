#pragma once
// The engine library loaded as its callers load it: dlopen by path, the entry `gradix` and
// the word `_func_ptr` by name, the callback table stored in the word before every call.
#include <array>
#include <string>

#include "dll/gradix_api.h"

namespace gradhost {

inline constexpr std::size_t kMessageArea = 512;

struct EngineResult {
  int status = 0;
  std::array<char, kMessageArea> message{};  // the caller's area as the call left it (NULs before)
  // The message without trailing blanks.
  std::string text() const;
};

class EngineLibrary {
 public:
  explicit EngineLibrary(const std::string& path);  // throws std::runtime_error when it does not load
  ~EngineLibrary();
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;

  // One engine run on the CON file, with the callbacks installed for its duration.
  EngineResult run(const std::string& conPath, int permutations, const EngineCallbacks& callbacks);

  // Where an output's name led when the run was agreed to: the next run writes it only there.
  void agreeOutput(const std::string& name, const std::string& target, unsigned long long folderDevice,
                   unsigned long long folderInode) const;

  GradixEntry entry() const { return entry_; }
  const EngineCallbacks** callbackWord() const { return word_; }

 private:
  void* handle_;
  GradixEntry entry_;
  GradixAgreeOutput agree_;
  const EngineCallbacks** word_;
};

// libgrx10_64.so beside the running program when it is there, else by name from the
// system's usual places (never from the current folder).
std::string libraryBesideProgram();

}  // namespace gradhost
