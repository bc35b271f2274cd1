#include "ReaderLibrary.h"

#include <dlfcn.h>

#include <filesystem>

namespace grapher {
namespace {

constexpr const char* kLibraryName = "libgraddatc.so";

struct LoadedReader {
  GradDatCEntry entry = nullptr;
  std::string error;
};

LoadedReader Load() {
  LoadedReader loaded;
  std::error_code ignored;
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  void* handle = nullptr;
  if (!programFolder.empty()) handle = dlopen((programFolder / kLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
  // A bare name searches the system's places only (the current folder is not among them).
  if (!handle) handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.error = std::string("Cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
    return loaded;
  }
  loaded.entry = reinterpret_cast<GradDatCEntry>(dlsym(handle, "_GRADDAT"));
  if (!loaded.entry) loaded.error = std::string("The entry _GRADDAT is missing from ") + kLibraryName;
  return loaded;
}

}  // namespace

GradDatCEntry ReaderLibrary::Entry(std::string& error) {
  static const LoadedReader loaded = Load();
  error = loaded.error;
  return loaded.entry;
}

}  // namespace grapher
