/*
 * Wraps a dynamically loaded engine library so that one object holds its handle, two entry points
 * and callback word. Construction resolves all three symbols or throws, so a finished object can
 * be called at once. A run stores the callback table in the word, calls the entry with a fixed
 * message area, then clears the word again.
 */
#include "dll/host/EngineLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace gradhost {
namespace {

constexpr const char* kLibraryName = "libgrx10_64.so";

// Closes the handle before throwing, because the destructor does not run for an object whose
// constructor throws.
void* symbol(void* handle, const char* name) {
  void* found = dlsym(handle, name);
  if (!found) {
    dlclose(handle);
    throw std::runtime_error(std::string("Error initializing ") + kLibraryName + ": no " + name);
  }
  return found;
}

}  // namespace

std::string EngineResult::text() const {
  std::string s(message.data(), message.size());
  // The count 2 keeps the NUL in the set. An area of only blanks and NULs gives npos, and npos + 1
  // wraps to 0, so everything is erased.
  s.erase(s.find_last_not_of(std::string(" \0", 2)) + 1);
  return s;
}

EngineLibrary::EngineLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(std::string("Error loading ") + kLibraryName + ": " + dlerror());
  entry_ = reinterpret_cast<GradixEntry>(symbol(handle_, "gradix"));
  agree_ = reinterpret_cast<GradixAgreeOutput>(symbol(handle_, "gradix_agree_output"));
  word_ = static_cast<const EngineCallbacks**>(symbol(handle_, "_func_ptr"));
}

EngineLibrary::~EngineLibrary() { dlclose(handle_); }

void EngineLibrary::agreeOutput(const std::string& name, const std::string& target, unsigned long long folderDevice,
                                unsigned long long folderInode) const {
  agree_(name.c_str(), target.c_str(), folderDevice, folderInode);
}

EngineResult EngineLibrary::run(const std::string& conPath, int permutations, const EngineCallbacks& callbacks) {
  *word_ = &callbacks;
  EngineResult result;
  result.status = entry_(result.message.data(), conPath.c_str(), &permutations, static_cast<int>(kMessageArea),
                         static_cast<int>(conPath.size()));
  *word_ = nullptr;
  return result;
}

std::string libraryBesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = program.parent_path() / kLibraryName;
    if (std::filesystem::exists(beside, error)) return beside.string();
  }
  return kLibraryName;
}

}  // namespace gradhost
