/*
 * Translates item types to header texts and back through one shared table, so a header written by
 * one function is recognised by the other.
 */
#include "project/summaries/IndicesHeader.h"

#include "project/imports/TxtParser.h"

namespace grapher {
namespace {

// The position is the item type; both functions also rely on there being four entries.
constexpr const char* kHeaders[] = {"Species indices", "Sample indices", "Env. variable indices",
                                    "Suppl. variable indices"};

}  // namespace

std::string IndicesHeader(int itemType) {
  return itemType >= 0 && itemType < 4 ? kHeaders[itemType] : "Indices";
}

std::optional<int> ItemTypeOfIndicesHeader(const std::string& field) {
  const std::string text = TrimSpaces(field);
  for (int type = 0; type < 4; ++type)
    if (text == kHeaders[type]) return type;
  return std::nullopt;
}

}  // namespace grapher
