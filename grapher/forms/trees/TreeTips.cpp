/*
 * Gives each part of a tree item its own tool number and default tip text.
 */
#include "forms/trees/TreeTips.h"

#include "project/numeric/FormatText.h"

namespace gradplot {

long long TipToolId(unsigned itemBits, ItemPart part, int image) {
  // 0x12345 keeps 0x2345 and gives 0x23450; the largest base, 0xFFFF0, stays below the 0x1000000
  // added for icons.
  const long long base = static_cast<long long>(itemBits & 0xFFFFu) * 16;
  switch (part) {
    case ItemPart::kIcon: return base + 0x1000000 + image;
    case ItemPart::kStateIcon: return base + 0x2000000 + image;
    case ItemPart::kLabel: return base;
    default: return -1;
  }
}

std::string BaseTipText(ItemPart part, int image, int stateImage, const std::string& text) {
  switch (part) {
    case ItemPart::kIcon: return grapher::Format("Image %d", image);
    case ItemPart::kStateIcon: return grapher::Format("State %d", stateImage);
    case ItemPart::kLabel: return "\"" + text + "\"";
    default: return {};
  }
}

}  // namespace gradplot
