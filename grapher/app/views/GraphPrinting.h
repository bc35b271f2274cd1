#pragma once
// Printing a graph: the page is the printable area of the document's printer page, drawn at its
// true size whatever a view's zoom, without background fill and without selection trackers.

#include <functional>
#include <string>

#include "files/Outcome.h"

class QAction;
class QPaintDevice;
class QPainter;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace graph {
class GraphDoc;
}

namespace gradplot {

// The page from the painter's origin on, in tenths of a millimetre at the device's resolution,
// drawn as printed (fill patterns as the screen shows them, at paper scale) on any device.
void DrawPageAtTrueSize(graph::GraphDoc& doc, QPainter& painter, const QPaintDevice& device);
// A document without a page takes the default printer's.
void EnsurePageSetup(graph::GraphDoc& doc);
// The printer starts from the document's own page.
void PreparePrinter(graph::GraphDoc& doc, QPrinter& printer);
// The printer's page becomes the document's (after the print dialog may have changed it).
void TakePageFromPrinter(graph::GraphDoc& doc, const QPrinter& printer);
// One page; a printer set to grey scale gets the page in grey, as a monochrome device shows it.
// A failure names its reason (platform::printFailureText tells it); a PDF file goes to a
// temporary file beside the chosen one, which replaces it only when whole.
platform::Outcome PrintGraph(graph::GraphDoc& doc, QPrinter& printer);
// Where a print goes: the printer or file the user chooses in a dialog over `parent`, set into the
// printer; false when the user cancels.
using PrintTargetChoice = std::function<bool(QPrinter& printer, QWidget* parent)>;
// The print preview dialog over the document's page, which takes the page the preview ends with;
// returns the dialog's result. The preview's Print asks `choose` where the page goes, prints it
// and closes the preview; a print that fails is told to `report`.
int PreviewGraph(graph::GraphDoc& doc, QWidget* parent, const PrintTargetChoice& choose,
                 const std::function<void(const std::string&)>& report);
// The preview's own Print command (its tool button), or null.
QAction* PreviewPrintAction(const QPrintPreviewDialog& preview);

}  // namespace gradplot
