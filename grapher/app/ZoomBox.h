#pragma once
// The zoom box of the main tool bar: its items, the zoom each sets and the item that shows a
// graph view's zoom.
#include <array>
#include <string_view>

namespace gradplot {

// How a graph view keeps its zoom when its window changes size.
enum class ZoomMode { WholePage = 1, PageWidth = 2, Percent = 3 };

struct ZoomBoxItem {
  std::string_view text;
  int dialogButton;  // the matching button of the zoom dialog
};

inline constexpr std::array<ZoomBoxItem, 8> kZoomBoxItems{{{"100%", 1089},
                                                           {"25 %", 1092},
                                                           {"50 %", 1091},
                                                           {"75 %", 1090},
                                                           {"150%", 1088},
                                                           {"300%", 1087},
                                                           {"Whole page", 1095},
                                                           {"Page width", 1096}}};

struct ZoomSetting {
  double factor;  // 1.0 is 100 %
  ZoomMode mode;
};

// The zoom of item `index`; the fit percentages are the view's (page width, whole page).
ZoomSetting zoomOfItem(int index, int pageWidthPercent, int wholePagePercent);

// The item that shows `factor`, or -1 when none does.
int itemOfZoom(double factor, int pageWidthPercent, int wholePagePercent);

}  // namespace gradplot
