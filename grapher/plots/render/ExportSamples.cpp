// Writes every export of the two example diagrams (a biplot and a contour plot) into the folder
// given as the first argument, and turns the bitmap and PNG files back into PNG files through
// the toolkit's own readers, for scripts/export-readers.sh and a person to compare:
//   export_samples OUTPUT_FOLDER [RDA_CON_FILE]
// Given the CON file of an engine run, it also exports that project's species-environment
// biplot and a loess surface of its first species drawn as contours.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "draw/qt/QtTextMeasurer.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/ExportResult.h"
#include "graph/export/IllustratorFile.h"
#include "graph/export/Metafiles.h"
#include "graph/export/qt/PictureExport.h"
#include "graph/export/tests/ExampleDiagrams.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "plots/render/XYRequests.h"
#include "plots/testing/StubPlotHost.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ExampleProjects.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

using namespace graph;
using plots::RequestResponseSurface;

bool ExportAll(const QDir& folder, const std::string& name, GraphDoc& doc, const draw::TextMeasurer& measurer) {
  const auto path = [&](const char* suffix) { return folder.filePath(QString::fromStdString(name + suffix)).toStdString(); };
  bool ok = true;
  // A writer's texts go to the error stream; only a failure fails the run.
  const auto check = [&ok](const ExportResult& result) {
    for (const std::string& message : result.Messages()) std::fprintf(stderr, "%s\n", message.c_str());
    ok &= result.Written();
  };
  check(ExportIllustrator(doc, name, path(".ai")));
  check(ExportMetafile(doc, name, path(".emf"), true, measurer));
  check(ExportMetafile(doc, name, path(".wmf"), false, measurer));
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  if (!geometry) return false;
  const draw::Size pixels = PixelSize(*geometry, 150);
  check(ExportPixelPicture(doc, name, path(".png"), PixelFileFormat::kPng, 150, pixels, measurer));
  check(ExportPixelPicture(doc, name, path("-24.bmp"), PixelFileFormat::kBmp24, 150, pixels, measurer));
  check(ExportPixelPicture(doc, name, path("-8.bmp"), PixelFileFormat::kBmp8, 150, pixels, measurer));
  for (const char* file : {".png", "-24.bmp", "-8.bmp"}) {
    const QImage read(QString::fromStdString(path(file)));
    ok &= !read.isNull() && read.save(QString::fromStdString(path(file) + ".read.png"));
  }
  if (!ok) std::fprintf(stderr, "Export of %s failed\n", name.c_str());
  return ok;
}

// An A4 page, as a graph's window gives its graph from the printer.
void SetA4Page(GraphDoc& doc) { doc.page = {2100, 2970, 2000, 2870, 50, 50}; }

bool ExportHandBuilt(const QDir& folder, const std::string& name, std::unique_ptr<CDiagram> (*build)(GraphDoc&),
                     const draw::TextMeasurer& measurer) {
  GraphDoc doc{graph::StubShell()};
  SetA4Page(doc);
  doc.AppendDiagram(build(doc));
  return ExportAll(folder, name, doc, measurer);
}

// The graph the request makes of the project, exported.
bool ExportRequested(const QDir& folder, const std::string& name, grapher::ProjectDoc& project, PlotRequest request,
                     const draw::TextMeasurer& measurer) {
  request.sourceProject = &project;
  GraphDoc doc(StubShell());
  const bool made = doc.OnNewDocument(request);
  SetA4Page(doc);
  if (!made) std::fprintf(stderr, "No diagram for %s\n", name.c_str());
  const bool ok = made && ExportAll(folder, name, doc, measurer);
  doc.OnCloseDocument();
  return ok;
}

// The species-environment biplot and a loess surface as contours of the project of a CON file.
bool ExportEngineRun(const plots::PlotHost& host, const QDir& folder, const char* conFile,
                     const draw::TextMeasurer& measurer) {
  ScriptedProjectShell shell;
  const std::unique_ptr<grapher::ProjectDoc> project = testfiles::ProjectFromCon(conFile, shell);
  if (!project) {
    std::fprintf(stderr, "No project from %s\n", conFile);
    return false;
  }
  PlotRequest request;
  request.itemMask = 0x33;  // species and environmental variables, labelled
  bool ok = ExportRequested(folder, "rda-biplot", *project, request, measurer);
  // The surface is fitted with the default options, asking nothing.
  DiagramSettings& settings = host.Settings();
  settings.approveModelSettings = settings.showModelSummary = false;
  settings.approveContourLevels = false;
  RequestResponseSurface(request, *project);
  ok = ExportRequested(folder, "loess-contours", *project, request, measurer) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Diagrams make their contents by class name, for this program's stub host.
  const graph::plots::testing::StubPlotHost plotHost;
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  bool ok = ExportHandBuilt(folder, "biplot", graph::testing::BiplotDiagram, measurer) &&
            ExportHandBuilt(folder, "contour", graph::testing::ContourDiagram, measurer);
  if (argc > 2) ok = ExportEngineRun(plotHost.Host(), folder, argv[2], measurer) && ok;
  for (const std::string& message : graph::StubShell().messages) std::fprintf(stderr, "%s\n", message.c_str());
  return ok ? 0 : 1;
}
