#pragma once
// A shared library loaded as the suite's programs load the reader: dlopen by path, then the
// entry by name.
#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace entrytest {

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error(std::string("cannot load ") + path + ": " + dlerror());
  }
  ~LoadedLibrary() { dlclose(handle_); }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  template <class Function>
  Function entry(const char* name) const {
    void* symbol = dlsym(handle_, name);
    if (!symbol) throw std::runtime_error(std::string("no entry ") + name);
    return reinterpret_cast<Function>(symbol);
  }

 private:
  void* handle_;
};

}  // namespace entrytest
