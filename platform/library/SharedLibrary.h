#pragma once
// A shared library loaded by file name as the suite's programs load theirs: from the
// program's own folder first, then from the system's default places, never from the current
// folder. The library stays loaded while the object lives.
#include <filesystem>
#include <string>

namespace platform {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary();
  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // `fileName` is a bare name such as "libgraddatc.so"; `programFolder` is searched first.
  static SharedLibrary load(const std::string& fileName, const std::filesystem::path& programFolder);
  // `fileName` from the running program's own folder first, as `load` does.
  static SharedLibrary besideProgram(const std::string& fileName);
  // Exactly the file at `path`.
  static SharedLibrary loadFile(const std::filesystem::path& path);

  bool isLoaded() const { return handle_ != nullptr; }
  // Why loading failed, for the message that names the library.
  const std::string& error() const { return error_; }

  // The entry or data export of that name; null when the library does not export it.
  template <class Pointer>
  Pointer entry(const char* name) const {
    return reinterpret_cast<Pointer>(symbol(name));
  }
  void* symbol(const char* name) const;
  // Why the entry `name` cannot be had, for the message that names the library: the load
  // error, or that the library lacks the entry.
  std::string whyNoEntry(const char* name) const;

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
