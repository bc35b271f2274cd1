#pragma once
// The printed page of a graph from a Qt page layout (a printer's or the page-setup dialog's).

#include <QPageLayout>

#include "draw/PageSetup.h"

namespace draw {

// Paper size, printable size and the printable area's offset, in tenths of a millimetre.
PageSetup PageSetupFromLayout(const QPageLayout& layout);

}  // namespace draw
