#pragma once
// Tool tips per part of a tree item: the icon, the state icon or the label each make a tool of
// their own, named by the item and the image shown, so moving between parts changes the tip.

#include <string>

namespace gradplot {

enum class ItemPart { kNone, kIcon, kStateIcon, kLabel };

// The tool id of a part: (low 16 bits of the item) x 16, plus 0x1000000 and the image on the
// icon, or 0x2000000 and the state image on the state icon; -1 for no part.
long long TipToolId(unsigned itemBits, ItemPart part, int image);
// The base tree's tips: "Image %d", "State %d" or the quoted label text; empty for none.
std::string BaseTipText(ItemPart part, int image, int stateImage, const std::string& text);

}  // namespace gradplot
