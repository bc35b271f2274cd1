/*
 * Finds the running program's folder through the /proc/self/exe link, whatever the current folder
 * is.
 */
#include "library/ProgramFolder.h"

#include <system_error>

namespace platform {

std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return program.parent_path();
}

}  // namespace platform
