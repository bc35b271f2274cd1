/*
 * Writes the graph as PostScript text that Illustrator 3 can read. The objects are drawn into a
 * string first, because the header needs their extent and the setup needs the text encoding
 * collected while drawing. The parts are then joined in file order: header comments, prolog and
 * setup, body, trailer. The export converts the line ends, saves the whole text and adds a log
 * entry only after the save succeeded.
 */
#include "graph/export/IllustratorFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "files/Outcome.h"
#include "files/SafeFileWriter.h"
#include "graph/attributes/AiExtent.h"
#include "graph/document/GraphDoc.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ExportText.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/services/ShellServices.h"
#include "project/ProjectLog.h"

namespace graph {
namespace {

// The paper around the page, in points, as the paper rectangle gives it.
constexpr int kPaperMargin = 18;

// The bounding box's numbers fill four characters each.
constexpr float kLeastBoxValue = -999;
// With a minus sign or without, no value between these limits needs more than four characters.
constexpr float kMostBoxValue = 9999;

// The first name goes on the heading line of a font list and the others on continuation lines.
constexpr std::array<const char*, 13> kFonts = {
    "Courier",          "Courier-Bold",         "Courier-BoldOblique", "Courier-Oblique", "Helvetica",
    "Helvetica-Bold",   "Helvetica-BoldOblique", "Helvetica-Oblique", "SymbolMT",        "Times-Bold",
    "Times-BoldItalic", "Times-Italic",         "Times-Roman"};

// The order matters: the first set is initialised as soon as it is included, the others follow in
// this order in the setup, and the trailer terminates them all in reverse. A set added here needs
// its terminate line there too.
constexpr std::array<const char*, 7> kProcsets = {
    "Adobe_packedarray 2.0 0",   "Adobe_cmykcolor 1.1 0",    "Adobe_cshow 1.1 0",
    "Adobe_customcolor 1.0 0",   "Adobe_typography_AI3 1.0 1", "Adobe_pattern_AI3 1.0 0",
    "Adobe_Illustrator_AI3 1.0 1"};

constexpr const char* kTrailer =
    "%%PageTrailer\n"
    "gsave annotatepage grestore showpage\n"
    "%%Trailer\n"
    "Adobe_Illustrator_AI3 /terminate get exec\n"
    "Adobe_pattern_AI3 /terminate get exec\n"
    "Adobe_typography_AI3 /terminate get exec\n"
    "Adobe_customcolor /terminate get exec\n"
    "Adobe_cshow /terminate get exec\n"
    "Adobe_cmykcolor /terminate get exec\n"
    "Adobe_packedarray /terminate get exec\n"
    "%%EOF\n";

// The result is cut at 255 characters, so this suits short lines of numbers. In the format a
// percent sign must be doubled: "%%%%PageOrigin" is written as "%%PageOrigin", while strings
// appended directly keep their percent signs as they stand.
std::string Format(const char* format, auto... values) {
  std::array<char, 256> buffer{};
  std::snprintf(buffer.data(), buffer.size(), format, values...);
  return buffer.data();
}

void FontList(std::string& out, const char* heading) {
  out += std::string(heading) + kFonts[0] + "\n";
  for (std::size_t i = 1; i < kFonts.size(); ++i) out += std::string("%%+ ") + kFonts[i] + "\n";
}

std::string Header(const AiPage& page) {
  std::string out;
  FontList(out, "%%DocumentFonts: ");
  FontList(out, "%%DocumentNeededFonts: ");
  out += std::string("%%DocumentNeededResources: procset ") + kProcsets[0] + "\n";
  for (std::size_t i = 1; i < kProcsets.size(); ++i) out += std::string("%%+ procset ") + kProcsets[i] + "\n";
  out += "%AI3_ColorUsage: Color\n%AI3_DocumentPreview: None\n";
  const int w = page.width;
  const int h = page.height;
  out += Format("%%AI3_TemplateBox: %i %i %i %i\n%%%%PageOrigin:%i %i\n%%AI3_TileBox: %i %i %i %i\n", w / 2, h / 2,
                w / 2, h / 2, 0, 0, 0, 0, w, h);
  // The paper reaches this far beyond the page on each side: a page of 595 by 842 points gives
  // "-18 860 613 -18".
  const int m = kPaperMargin;
  out += Format("%%AI3_PaperRect:%i %i %i %i\n%%AI3_Margins:%i %i %i %i\n", -m, h + m, w + m, -m, m, -m, -m, m);
  return out;
}

std::string PrologAndSetup(const std::string& vector) {
  std::string out = "%%EndComments\n%%BeginProlog\n";
  for (std::size_t i = 0; i < kProcsets.size(); ++i) {
    out += std::string("%%IncludeResource: procset ") + kProcsets[i] + "\n";
    // This set is initialised inside the prolog, so the loop over the sets in the setup starts at
    // 1.
    if (i == 0) out += "Adobe_packedarray /initialize get exec\n";
  }
  out += "%%EndProlog\n%%BeginSetup\n";
  for (const char* font : kFonts) out += std::string("%%IncludeFont: ") + font + "\n";
  for (std::size_t i = 1; i < kProcsets.size(); ++i) {
    const std::string procset = kProcsets[i];
    // Only the name before the first space is wanted: "Adobe_cshow 1.1 0" gives "Adobe_cshow".
    out += procset.substr(0, procset.find(' ')) + " /initialize get exec\n";
  }
  // The encoding vector stands before the font entries below.
  out += vector;
  for (const std::string font : kFonts) {
    // The symbol font gets a different flag and end comment from the text fonts.
    const bool symbol = font == "SymbolMT";
    out += "%AI3_BeginEncoding: _" + font + " " + font + "\n";
    out += "[/_" + font + "/" + font + (symbol ? " 0 0 0 TZ\n" : " 0 0 1 TZ\n");
    out += symbol ? "%AI3_EndEncoding TrueType\n" : "%AI3_EndEncoding AdobeType\n";
  }
  out += "%%EndSetup\n% General settings\n0 A\n0 O\n1 0 0 0 k\n0 R\n0 0 0 1 K\n0 i\n0 J 0 j 3 w 4 M []0 d\n";
  return out;
}

// Text-mode output: every line feed is stored as CR LF.
std::string WithCrLf(const std::string& text) {
  std::string out;
  // Leaves room for one added CR in sixteen characters; a text with shorter lines just makes the
  // string grow.
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

// Paper of 2100 by 2970 tenths becomes 595.28 by 841.89 points, rounded to 595 by 842.
AiPage AiPageOf(int paperWidth, int paperHeight) {
  return {RoundNearest(paperWidth / kTenthsPerPoint), RoundNearest(paperHeight / kTenthsPerPoint)};
}

WorldRect AiDrawingRect(const AiPage& page, const draw::PageSetup& setup) {
  if (setup.printableWidth <= 0 || setup.printableHeight <= 0)
    return WorldRect(1, 1, static_cast<float>(page.width - 1), static_cast<float>(page.height - 1));
  const auto points = [](int v) { return static_cast<float>(v / kTenthsPerPoint); };
  // The offset is measured down from the paper's top while y runs upwards here, so it is taken
  // from the height: 842 points less an offset of 100 tenths (28.35 points) puts the top at
  // 813.65.
  const float top = static_cast<float>(page.height) - points(setup.offsetY);
  return WorldRect(points(setup.offsetX), top - points(setup.printableHeight),
                   points(setup.offsetX + setup.printableWidth), top);
}

std::string BuildIllustratorFile(const GraphLayout& layout, const AiPage& page, const WorldRect& drawing,
                                 LostLetters* lost) {
  // The box is the objects' own extent, empty until the first object is written.
  AiExtent written(WorldRect(0, 0, static_cast<float>(page.width), static_cast<float>(page.height)));
  // The body must be drawn before the header and setup are built, since drawing fills `written`
  // with both the extent and the letters used.
  std::string body;
  // A writer's failure is not reported: the file is completed with what was written.
  layout.WriteAI(body, drawing, written);
  WorldRect bounds;
  if (written.Empty()) {
    // With nothing written the box shrinks to the page centre; on 595 by 842 points the rounding
    // below gives "297 421 298 421".
    const float cx = page.width / 2.0f;
    const float cy = page.height / 2.0f;
    bounds = WorldRect(cx, cy, cx, cy);
  } else {
    // Within the numbers the box's fields hold: a shape far larger than any page (a damaged
    // file) gives the widest box, never a number beyond an int.
    const WorldRect& w = written.Written();
    // The picture margin of 25 tenths is about 7.09 points.
    const auto margin = static_cast<float>(kPictureMargin / kTenthsPerPoint);
    const auto field = [](float v) { return std::clamp(v, kLeastBoxValue, kMostBoxValue); };
    bounds = WorldRect(field(w.left - margin), field(w.bottom - margin), field(w.right + margin), field(w.top + margin));
  }

  // The box is known before the header is assembled; the 4-character fields keep the line as
  // long as a placeholder rewritten in place would be.
  std::string out = "%!PS-Adobe-3.0\n%%Creator: GradPlot for Windows 4.0\n";
  // Left and bottom round down, right and top round up, so the box never cuts into the extent. The
  // limits are whole numbers, so rounding cannot leave the four-character range.
  out += Format("%%%%BoundingBox: %4i %4i %4i %4i\n", static_cast<int>(std::floor(bounds.left)),
                static_cast<int>(std::floor(bounds.bottom)), static_cast<int>(std::ceil(bounds.right)),
                static_cast<int>(std::ceil(bounds.top)));
  out += "%%DocumentProcessColors: Cyan Magenta Yellow Black\n";
  out += Header(page);
  out += PrologAndSetup(written.Text().Vector());
  if (lost) *lost = written.Text().Lost();
  out += body;
  out += kTrailer;
  return out;
}

ExportResult ExportIllustrator(GraphDoc& doc, const std::string& title, const std::string& path) {
  const AiPage page = AiPageOf(doc.page.pageWidth, doc.page.pageHeight);
  // The figure where the page view and the print put it; the bounding box is the figure's own.
  const WorldRect drawing = AiDrawingRect(page, doc.page);
  LostLetters lost;
  // The line ends are converted only here, after the text is complete; BuildIllustratorFile itself
  // returns plain line feeds.
  if (const platform::Outcome saved =
          platform::writeWholeFile(path, WithCrLf(BuildIllustratorFile(doc.Layout(), page, drawing, &lost)));
      !saved)
    return SaveFailure("Cannot create the file!", path, saved.reason());
  const std::string note = lost.Note("Adobe Illustrator 3.0 format");
  grapher::AddToProjectLog(doc.Host().ProjectLog(),
                           ExportLogText("Adobe Illustrator 3.0 format", title, ExportContents(doc), path, std::nullopt, note),
                           grapher::kLogGraph);
  // Lost letters give a warning but no failure, so the result still counts as written.
  return note.empty() ? ExportResult{} : ExportResult{{note}, {}};
}

}  // namespace graph
