#pragma once
// The graph as an Illustrator 3 document: comments, procsets, the page, every diagram's objects
// and the trailer, built in memory with its final bounding box and saved in CR LF lines.

#include <string>

namespace graph {

class CGraphDoc;
class CGraphLayout;

// The page in points from the paper size in tenths of a millimetre.
struct AiPage {
  int width = 0;
  int height = 0;
};
AiPage AiPageOf(int paperWidth, int paperHeight);

// The whole file with LF line ends.
std::string BuildIllustratorFile(const CGraphLayout& layout, const AiPage& page);

// Writes the file (CR LF lines) and logs the export once it is saved; on failure shows
// "Cannot create the file!" and logs nothing.
bool ExportIllustrator(CGraphDoc& doc, const std::string& title, const std::string& path);

}  // namespace graph
