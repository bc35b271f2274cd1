// Draws sheets of the graph model's drawing through the QPainter back end into PNG files, for a
// person to look at: render_sheets OUTPUT_FOLDER.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "plots/render/SheetBasics.h"
#include "plots/render/SheetGraph.h"
#include "plots/render/SheetObjects.h"
#include "plots/testing/StubPlotHost.h"

namespace {

bool Render(const QString& path, int width, int height, const draw::TextMeasurer& measurer,
            const std::function<void(draw::DeviceContext&)>& drawSheet) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    drawSheet(dc);
  }
  if (!image.save(path)) {
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_sheets OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(".")) return 1;
  // Legends size their frames by the desktop's measurer, as in the program.
  const draw::QtTextMeasurer measurer;
  draw::SetDesktopTextMeasurer(&measurer);
  bool ok = Render(out.filePath("basics.png"), 900, 760, measurer, graph::plots::render::DrawBasicsSheet);
  ok = Render(out.filePath("objects.png"), 900, 900, measurer, graph::plots::render::DrawObjectsSheet) && ok;
  const graph::plots::testing::StubPlotHost plotHost;
  ok = Render(out.filePath("graph.png"), 1200, 620, measurer, [&plotHost](draw::DeviceContext& dc) {
         graph::plots::render::DrawGraphSheet(plotHost.Host(), dc, 1200, 620);
       }) && ok;
  return ok ? 0 : 1;
}
