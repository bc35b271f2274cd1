#pragma once
// The printed page of a graph from a Qt page layout (a printer's or the page-setup dialog's).

#include <QPageLayout>

#include "draw/PageSetup.h"

namespace draw {

// Paper size, printable size and the printable area's offset, in tenths of a millimetre.
PageSetup PageSetupFromLayout(const QPageLayout& layout);
// The layout of a graph's own page, so that printing starts from the page the graph was laid
// out on; a page wider than high lies in landscape.
QPageLayout LayoutFromPageSetup(const PageSetup& page);

}  // namespace draw
