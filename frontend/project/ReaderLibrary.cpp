#include "ReaderLibrary.h"

#include <dlfcn.h>

#include <system_error>

namespace gradwin {

std::filesystem::path programFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::unique_ptr<ReaderLibrary> ReaderLibrary::loadFrom(const std::string& file, std::string& error) {
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<GradDatEntry>(dlsym(handle, "graddat"));
  if (!entry) {
    error = file + ": no entry graddat";
    dlclose(handle);
    return nullptr;
  }
  return std::unique_ptr<ReaderLibrary>(new ReaderLibrary(handle, entry));
}

std::unique_ptr<ReaderLibrary> ReaderLibrary::load(std::string& error) {
  const std::filesystem::path beside = programFolder() / kReaderLibraryName;
  std::error_code missing;
  if (std::filesystem::exists(beside, missing)) return loadFrom(beside.string(), error);
  // A bare name makes dlopen search the system's places, which never include the current folder.
  return loadFrom(kReaderLibraryName, error);
}

ReaderLibrary::~ReaderLibrary() { dlclose(handle_); }

}  // namespace gradwin
