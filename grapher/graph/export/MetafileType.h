#pragma once
// The metafile export dialog's type choice: its entries, and which one means an enhanced
// metafile (the rest are written as placeable Windows metafiles).

#include <string>
#include <vector>

namespace graph {

inline const std::vector<std::string>& MetafileTypeTexts() {
  static const std::vector<std::string> texts{"Enhanced metafile", "Placeable metafile"};
  return texts;
}

inline bool IsEnhancedMetafileType(const std::string& type) { return type.rfind("Enh", 0) == 0; }

}  // namespace graph
