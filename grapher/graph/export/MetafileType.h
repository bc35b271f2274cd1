#pragma once
// The metafile export dialog's type choice: its entries, which one means an enhanced metafile
// (the rest are written as placeable Windows metafiles), and how the file's extension and the
// type follow each other.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "asciicase/AsciiCase.h"

namespace graph {

inline const std::vector<std::string>& MetafileTypeTexts() {
  static const std::vector<std::string> texts{"Enhanced metafile", "Placeable metafile"};
  return texts;
}

inline bool IsEnhancedMetafileType(const std::string& type) { return type.rfind("Enh", 0) == 0; }

// The type a file's extension names: enhanced for ".emf", placeable for ".wmf", in any case;
// none for another extension or none.
inline std::optional<bool> EnhancedByExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  const std::string ext = asciicase::lower(path.substr(dot));
  if (ext == ".emf") return true;
  if (ext == ".wmf") return false;
  return std::nullopt;
}

// The path with the extension of the type in place of a metafile extension, else added.
inline std::string WithMetafileExtension(const std::string& path, bool enhanced) {
  const std::string stem = EnhancedByExtension(path) ? path.substr(0, path.size() - 4) : path;
  return stem + (enhanced ? ".emf" : ".wmf");
}

}  // namespace graph
