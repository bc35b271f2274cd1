// Writes every export of the two example diagrams (a biplot and a contour plot) into the folder
// given as the only argument, and turns the bitmap and PNG files back into PNG files through
// the toolkit's own readers, for scripts/export-readers.sh and a person to compare.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ExampleDiagrams.h"
#include "IllustratorFile.h"
#include "Metafiles.h"
#include "draw/qt/QtTextMeasurer.h"
#include "qt/PictureExport.h"
#include "services/ShellServices.h"

namespace {

using namespace graph;

bool ExportAll(const QDir& folder, const std::string& name, std::unique_ptr<CDiagram> (*build)(CGraphDoc&)) {
  CGraphDoc doc;
  doc.page.pageWidth = 2100;
  doc.page.pageHeight = 2970;
  doc.AppendDiagram(build(doc));
  const draw::QtTextMeasurer measurer;
  const auto path = [&](const char* suffix) { return folder.filePath(QString::fromStdString(name + suffix)).toStdString(); };
  bool ok = ExportIllustrator(doc, name, path(".ai"));
  ok &= ExportMetafile(doc, name, path(".emf"), true, measurer);
  ok &= ExportMetafile(doc, name, path(".wmf"), false, measurer);
  const std::optional<ExportGeometry> geometry = SetupBmpRectangles(doc);
  if (!geometry) return false;
  const draw::Size pixels = PixelSize(*geometry, 150);
  ok &= ExportPixelPicture(doc, name, path(".png"), PixelFileFormat::kPng, 150, pixels, measurer);
  ok &= ExportPixelPicture(doc, name, path("-24.bmp"), PixelFileFormat::kBmp24, 150, pixels, measurer);
  ok &= ExportPixelPicture(doc, name, path("-8.bmp"), PixelFileFormat::kBmp8, 150, pixels, measurer);
  for (const char* file : {".png", "-24.bmp", "-8.bmp"}) {
    const QImage read(QString::fromStdString(path(file)));
    ok &= !read.isNull() && read.save(QString::fromStdString(path(file) + ".read.png"));
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool ok = ExportAll(folder, "biplot", graph::testing::BiplotDiagram) &&
                  ExportAll(folder, "contour", graph::testing::ContourDiagram);
  for (const std::string& message : graph::StubShell().messages) std::fprintf(stderr, "%s\n", message.c_str());
  return ok ? 0 : 1;
}
