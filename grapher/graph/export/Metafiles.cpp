/*
 * Draws the graph once into a list of commands, encodes that list in memory as one of the two
 * metafile formats and only then saves it. Each failing step returns its own result at once, so
 * the project log gets an entry only for a file that was saved.
 */
#include "graph/export/Metafiles.h"

#include "draw/RecordingContext.h"
#include "files/Outcome.h"
#include "files/SafeFileWriter.h"
#include "graph/document/GraphDoc.h"
#include "graph/export/ExportText.h"
#include "graph/services/ShellServices.h"
#include "project/ProjectLog.h"

namespace graph {

std::vector<draw::DrawCommand> RecordPicture(GraphDoc& doc, const ExportGeometry& geometry,
                                             const draw::TextMeasurer& measurer) {
  draw::DeviceProfile reference;
  reference.printing = true;
  reference.rasterDisplay = false;
  // At 254 pixels to an inch of 25.4 mm, one unit is 0.1 mm: a 100 mm line is 1000 units long.
  reference.pixelsPerInchX = 254;
  reference.pixelsPerInchY = 254;
  draw::RecordingContext dc(reference, measurer);
  DrawPicture(doc, geometry, dc, geometry.width, geometry.height);
  return dc.Commands();
}

ExportResult ExportMetafile(GraphDoc& doc, const std::string& title, const std::string& path, bool enhanced,
                            const draw::TextMeasurer& measurer) {
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  if (!geometry) return ExportFailure(kEmptyGraphMessage);
  const std::vector<draw::DrawCommand> commands = RecordPicture(doc, *geometry, measurer);
  LostLetters lost;
  const std::string bytes =
      enhanced ? EnhancedMetafile(commands, *geometry, measurer) : PlaceableMetafile(commands, *geometry, &lost);
  const char* const failureMessage = enhanced ? "Cannot create the file!" : kPlaceableFailureMessage;
  // PlaceableMetafile returns an empty string when a coordinate leaves 16 bits: 8323 tenths of a
  // millimetre become 32768 thousandths of an inch, one too many. Testing before the save leaves
  // the path untouched.
  if (bytes.empty()) return ExportFailure(std::string(failureMessage) + "\r\n" + kBeyond16BitsReason);
  if (const platform::Outcome saved = platform::writeWholeFile(path, bytes); !saved)
    return SaveFailure(failureMessage, path, saved.reason());
  const char* const formatName = enhanced ? "Windows Enhanced Metafile Format" : "Windows Placeable Metafile Format";
  const std::string note = lost.Note(formatName);
  grapher::AddToProjectLog(doc.Host().ProjectLog(),
                           ExportLogText(formatName, title, ExportContents(doc), path, std::nullopt, note),
                           grapher::kLogGraph, true);
  // Lost letters do not fail the export: the note goes back as a warning.
  return note.empty() ? ExportResult{} : ExportResult{{note}, {}};
}

}  // namespace graph
