#pragma once
// The graph as an Illustrator 3 document: comments, procsets, the page, every diagram's objects
// and the trailer, built in memory with its final bounding box and saved in CR LF lines.

#include <string>

#include "draw/PageSetup.h"
#include "graph/attributes/SingleByteLetters.h"
#include "graph/export/ExportResult.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

class GraphDoc;
class GraphLayout;

// The page in points from the paper size in tenths of a millimetre.
struct AiPage {
  int width = 0;
  int height = 0;
};
AiPage AiPageOf(int paperWidth, int paperHeight);

// Where the graph is laid out on the page, in points with y upwards: the printable area at its
// place on the paper, as the graph's window and its print show it; without one the whole page
// inside a one-point border.
WorldRect AiDrawingRect(const AiPage& page, const draw::PageSetup& setup);

// The whole file with LF line ends, the layout drawn into the rectangle; `lost` gets the letters
// its strings could not hold.
std::string BuildIllustratorFile(const GraphLayout& layout, const AiPage& page, const WorldRect& drawing,
                                 LostLetters* lost = nullptr);

// Writes the file (CR LF lines) and logs the export once it is saved, naming with a warning the
// letters it could not hold; on failure gives "Cannot create the file!" with the file and the
// reason, and logs nothing.
ExportResult ExportIllustrator(GraphDoc& doc, const std::string& title, const std::string& path);

}  // namespace graph
