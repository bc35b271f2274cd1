#pragma once
// A sheet opened at one of its pages, as a click on the page's tab shows it.
#include "forms/settings/SheetFrame.h"
#include "graph/pages/TabStrip.h"

namespace gradplot::helppages {

inline void ShowSheetPage(graph::TabStrip& tabs, SheetFrame& frame, int page) {
  tabs.RequestSelect(page);
  frame.Sync();
}

}  // namespace gradplot::helppages
