#include "library/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "library/ProgramFolder.h"

namespace platform {
namespace {

std::string lastError() {
  const char* text = dlerror();
  return text ? text : "unknown error";
}

}  // namespace

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
  if (this != &other) {
    if (handle_) dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

SharedLibrary SharedLibrary::loadFile(const std::filesystem::path& path) {
  SharedLibrary library;
  // A name without a slash would make dlopen search; a path always names one file.
  const std::string name = path.has_parent_path() ? path.string() : "./" + path.string();
  library.handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle_) library.error_ = lastError();
  return library;
}

SharedLibrary SharedLibrary::load(const std::string& fileName, const std::filesystem::path& programFolder) {
  if (!programFolder.empty()) {
    const std::filesystem::path beside = programFolder / fileName;
    if (std::filesystem::exists(beside)) return loadFile(beside);
  }
  SharedLibrary library;
  // A bare name: the loader searches its default places only (the current folder is not
  // one of them unless the user's library path names it).
  if (fileName.find('/') == std::string::npos) library.handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle_) library.error_ = lastError();
  return library;
}

SharedLibrary SharedLibrary::besideProgram(const std::string& fileName) { return load(fileName, programFolder()); }

void* SharedLibrary::symbol(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

std::string SharedLibrary::whyNoEntry(const char* name) const {
  return isLoaded() ? std::string("it has no entry ") + name : error_;
}

}  // namespace platform
