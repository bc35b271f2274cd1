#pragma once
// The first field of the header of a copied table of item numbers: it names the item type the
// numbers are of (species 0, samples 1, environmental 2 or supplementary variables 3), so that
// the table pasted back into the clipboard import lands on the items it was copied from.
#include <optional>
#include <string>

namespace grapher {

// "Species indices", "Sample indices", "Env. variable indices", "Suppl. variable indices", or
// "Indices" for numbers of no known item type.
std::string IndicesHeader(int itemType);
// The item type a header field names as IndicesHeader writes it (blanks around it aside); none
// for plain "Indices" or any other text.
std::optional<int> ItemTypeOfIndicesHeader(const std::string& field);

}  // namespace grapher
