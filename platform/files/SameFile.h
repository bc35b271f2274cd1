#pragma once
// One file, one window: whether two paths name the same file.
#include <string>

namespace platform {

// True when both paths, made absolute and clean, are the same, or when both exist and are one
// file reached through different links; an empty path names no file.
bool namesSameFile(const std::string& a, const std::string& b);

}  // namespace platform
