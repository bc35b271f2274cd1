#pragma once
// One file, one window: whether two paths name the same file.
#include <string>

namespace platform {

// True when both paths, made absolute and clean, are the same, when both exist and are one
// file reached through different links, or when they lead to one place (a name not made yet in
// a folder reached through a link); an empty path names no file.
bool namesSameFile(const std::string& a, const std::string& b);

}  // namespace platform
