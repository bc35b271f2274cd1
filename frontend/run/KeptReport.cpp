/*
 * Moves a print file out of the next run's way by a rename alone, trying numbered names until one
 * is free.
 */
#include "run/KeptReport.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace gradwin::run {
namespace {

constexpr int kMostNumbers = 999;

}  // namespace

std::optional<std::filesystem::path> keepReport(const std::filesystem::path& printFile,
                                                const std::filesystem::path& project) {
  const std::string stem = project.stem().string() + "-report";
  for (int number = 1; number <= kMostNumbers; ++number) {
    const std::filesystem::path kept =
        project.parent_path() / (stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".out");
    // RENAME_NOREPLACE makes the existence test and the rename one step, so a file created
    // meanwhile is not overwritten.
    if (::renameat2(AT_FDCWD, printFile.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
    // Only a taken name is worth another number; a failure such as EXDEV, across file systems,
    // would recur.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace gradwin::run
