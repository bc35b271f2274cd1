#pragma once
// The data-file reader library, libgraddat.so, loaded from the program's own folder first,
// then from the system's default places (never from the current folder).
#include <filesystem>
#include <memory>
#include <string>

#include "graddat_api.h"

namespace gradwin {

inline constexpr const char* kReaderLibraryName = "libgraddat.so";

class ReaderLibrary {
 public:
  // Null when no library is found; error then says why.
  static std::unique_ptr<ReaderLibrary> load(std::string& error);
  static std::unique_ptr<ReaderLibrary> loadFrom(const std::string& file, std::string& error);

  ~ReaderLibrary();
  ReaderLibrary(const ReaderLibrary&) = delete;
  ReaderLibrary& operator=(const ReaderLibrary&) = delete;

  GradDatEntry entry() const { return entry_; }

 private:
  ReaderLibrary(void* handle, GradDatEntry entry) : handle_(handle), entry_(entry) {}

  void* handle_;
  GradDatEntry entry_;
};

// The folder of the running program.
std::filesystem::path programFolder();

}  // namespace gradwin
