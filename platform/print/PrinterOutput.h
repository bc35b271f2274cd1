#pragma once
// Printing pages through a printer as it is set up, to a printer or to its output file, as every
// save writes a file: a PDF goes to a temporary file beside the chosen one, which replaces it
// only when whole (PrintedFile.h).
#include <functional>
#include <string>

#include "files/Outcome.h"

class QPainter;
class QPrinter;

namespace platform {

// Draws the pages on a painter begun on the printer (newPage() between pages).
using PagePainter = std::function<Outcome(QPainter& painter)>;

// Prints the pages `paint` draws; the printer keeps the file name it was given. A failure names
// its reason.
Outcome printPages(QPrinter& printer, const PagePainter& paint);
// What a failed print is said to be: "Cannot print to <file or printer>: <reason>".
std::string printFailureText(const QPrinter& printer, const Outcome& result);

}  // namespace platform
