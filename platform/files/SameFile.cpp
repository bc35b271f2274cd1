#include "files/SameFile.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool namesSameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  const fs::path absoluteA = fs::absolute(a, error);
  if (error) return a == b;
  const fs::path absoluteB = fs::absolute(b, error);
  if (error) return a == b;
  if (absoluteA.lexically_normal() == absoluteB.lexically_normal()) return true;
  // A name not made yet, in a folder reached through a link under one of the names.
  const fs::path placeA = fs::weakly_canonical(absoluteA, error);
  if (error) return false;
  const fs::path placeB = fs::weakly_canonical(absoluteB, error);
  return !error && placeA == placeB;
}

}  // namespace platform
